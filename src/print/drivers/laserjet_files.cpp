/*
 * Builds the names of the type E download files and reads those files through the directory's
 * lookup. A motion file's name is derived from a finished font file name, so that one has to be
 * built first. A failed lookup or read comes back as an empty result, which leaves the reaction to
 * the caller.
 */
#include "print/drivers/laserjet_files.h"

#include <cstdio>

#include "forms/form_names.h"
#include "platform/file_io.h"
#include "print/print_options.h"

namespace qlwn {

namespace {

// Soft fonts of a full character set run to a few hundred kilobytes; a file
// far beyond that is not one.
constexpr size_t MAX_DOWNLOAD_BYTES = 16u << 20;
constexpr size_t MOTION_VALUE_CHARS = 6;

}  // namespace

std::string macro_file_name(int k, bool landscape) {
  char name[16];
  std::snprintf(name, sizeof name, "Macro%02d%c.HPM", k, landscape ? 'L' : 'P');
  return name;
}

std::string font_file_name(int font, const PrintOptions& o, bool landscape) {
  char name[16];
  std::snprintf(name, sizeof name, "Fnt%02d%c%c%c.SF%c", font, o.small_text ? 'S' : 'N', o.six_lpi ? '6' : '8',
                o.very_dark ? 'V' : 'N', landscape ? 'L' : 'P');
  return name;
}

std::string motion_file_name(const std::string& font_name, const char* kind, bool landscape) {
  // Cutting at the last dot turns "Fnt01N6N.SFP" with kind "HM" into "Fnt01N6N.HMP". A name
  // without a dot is kept whole.
  size_t dot = font_name.find_last_of('.');
  return font_name.substr(0, dot) + "." + kind + (landscape ? "L" : "P");
}

std::optional<std::vector<uint8_t>> read_download_file(const AnyCaseDirectory& directory, const std::string& name) {
  std::string path = directory.find(name);
  if (path.empty()) return std::nullopt;
  return read_whole_file(path, MAX_DOWNLOAD_BYTES);
}

std::string read_motion_value(const AnyCaseDirectory& directory, const std::string& name) {
  std::string path = directory.find(name);
  if (path.empty()) return {};
  // The limit counts bytes before trimming, so leading blanks use it up: two blanks and "12.5"
  // just fit.
  auto bytes = read_file_prefix(path, MOTION_VALUE_CHARS);
  if (!bytes) return {};
  std::string value;
  for (uint8_t b : *bytes) {
    if (b == '\r' || b == '\n') break;
    value += static_cast<char>(b);
  }
  size_t first = value.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  size_t last = value.find_last_not_of(' ');
  return value.substr(first, last - first + 1);
}

}  // namespace qlwn
