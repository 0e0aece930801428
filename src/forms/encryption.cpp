/*
 * Scrambles keys and form cells by XOR, so that running the same step twice with the same key
 * gives back the start. Both scramblers leave alone the values that would break this or produce a
 * forbidden byte.
 */
#include "forms/encryption.h"

#include <algorithm>
#include <cstdlib>

#include "forms/form_model.h"

namespace qlwn {

namespace {

// The one byte value a scrambled cell never takes and never loses: the
// form file's run-length escape.
constexpr uint8_t KEPT_CHARACTER = 8;

}  // namespace

std::string program_key() {
  const char* env = std::getenv("QLWN_PROGRAM_KEY");
  if (env && *env) return env;
  return DEFAULT_PROGRAM_KEY;
}

std::string scramble_key(const std::string& key, const std::string& prog_key) {
  std::string out = key;
  if (prog_key.empty()) return out;
  for (size_t n = 0; n < out.size(); ++n) {
    auto c = static_cast<uint8_t>(out[n]);
    auto k = static_cast<uint8_t>(prog_key[n % prog_key.size()]);
    // Skipping c == k keeps a zero byte out of the key. With c 65 and k 81 the result is 16, and
    // 16 XOR 81 is 65 again.
    if (c != 0 && c != k) out[n] = static_cast<char>(c ^ k);
  }
  return out;
}

void scramble_cells(Form& form, const std::string& key) {
  if (key.empty()) return;
  const size_t length = key.size();
  const int lines = std::min(form.settings.lines, FORM_MAX_LINES);
  const int columns = std::min(form.settings.columns, FORM_MAX_COLUMNS);
  for (int i = 0; i < lines; ++i) {
    size_t n = 0;
    for (int j = 0; j < columns; ++j) {
      if (form.flag(i, j) & CellFlags::Protected) continue;
      uint8_t& c = form.cell(i, j).ch;
      // The mask depends on the cell's position and on n, which restarts on each line and counts
      // unprotected cells only. The protection flags must therefore be the same when the form is
      // restored.
      auto mask = static_cast<uint8_t>(static_cast<uint8_t>(key[n % length]) + i + j);
      auto scrambled = static_cast<uint8_t>(c ^ mask);
      // With mask 72, a 64 would become 8 and so stays 64. Neither a kept cell nor a changed one
      // can be mistaken on the way back.
      if (c != KEPT_CHARACTER && scrambled != KEPT_CHARACTER) c = scrambled;
      ++n;
    }
  }
}

void clean_up_characters(Form& form) {
  const int lines = std::min(form.settings.lines, FORM_MAX_LINES);
  const int columns = std::min(form.settings.columns, FORM_MAX_COLUMNS);
  for (int i = 0; i < lines; ++i)
    for (int j = 0; j < columns; ++j) {
      uint8_t& c = form.cell(i, j).ch;
      if (c < 32) c = CHAR_BLANK;
    }
}

}  // namespace qlwn
