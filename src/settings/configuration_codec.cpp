/*
 * Turns a Configuration into a fixed 3074-byte record and back, and moves that record to and from
 * a file. Writing copies the fields as they stand, clipping only text, while reading brings the
 * fields into range, so a record can come back different from what was saved. Both directions use
 * the same offsets and must change together. The small helpers each handle one kind of field:
 * text, 16-bit number or letter.
 */
#include "settings/configuration_codec.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ascii.h"
#include "platform/file_io.h"
#include "print/printer_types.h"

namespace qlwn {

namespace {

// Clips text to leave room for a terminator: 60 characters in a 50-byte field are stored as 49. It
// writes no zeros itself, so the buffer must already be zeroed.
void put_text(ConfigurationBytes& b, size_t offset, size_t field, const std::string& text) {
  size_t n = std::min(text.size(), field - 1);
  std::memcpy(b.data() + offset, text.data(), n);
  // The rest of the field, terminator included, stays zero.
}

// Text up to the first zero, never past the field and never longer than max.
std::string get_text(const ConfigurationBytes& b, size_t offset, size_t field, size_t max) {
  const char* start = reinterpret_cast<const char*>(b.data() + offset);
  size_t n = strnlen(start, field);
  return std::string(start, std::min({n, field - 1, max}));
}

// Low byte first whatever the host's byte order: 4 is stored as 04 00.
void put16(ConfigurationBytes& b, size_t offset, uint16_t v) {
  b[offset] = static_cast<uint8_t>(v & 0xFF);
  b[offset + 1] = static_cast<uint8_t>(v >> 8);
}

uint16_t get16(const ConfigurationBytes& b, size_t offset) {
  return static_cast<uint16_t>(b[offset] | b[offset + 1] << 8);
}

// Matches without regard to case and returns the capital, so a stored 'y' reads as 'Y'. Zero is
// tested first because strchr would find it as the set's own terminator.
char letter_in(uint8_t value, const char* set, char fallback) {
  char c = ascii_upper(static_cast<char>(value));
  return c != 0 && std::strchr(set, c) ? c : fallback;
}

bool is_background_role(int role) {
  return role == COLOR_MAIN_BG || role == COLOR_SECOND_BG || role == COLOR_ALT_BG || role == COLOR_EDIT_PROTECTED_BG ||
         role == COLOR_EDIT_BLOCK_BG;
}

}  // namespace

ConfigurationBytes configuration_to_bytes(const Configuration& c) {
  // The zero fill supplies the text terminators and the last byte, 3073, which no field covers.
  ConfigurationBytes b{};
  b[CFG_FORMAT_MARK] = 1;
  b[CFG_PRINTER_TYPE] = static_cast<uint8_t>(c.printer_type);
  for (int n = 0; n < SEQUENCE_COUNT; ++n) {
    // Each sequence takes 25 bytes, its count and then 24 data bytes; the last one starts at 2 +
    // 25 * 99 = 2477 and ends just before the printer name at 2502.
    size_t at = CFG_SEQUENCES + 25 * static_cast<size_t>(n);
    b[at] = c.sequences[n].count;
    std::memcpy(b.data() + at + 1, c.sequences[n].bytes.data(), SEQUENCE_BYTES);
  }
  put_text(b, CFG_PRINTER_NAME, CONFIG_NAME_FIELD, c.printer_name);
  for (int i = 0; i < 4; ++i) put_text(b, CFG_USER_NAMES + CONFIG_NAME_FIELD * i, CONFIG_NAME_FIELD, c.user_names[i]);
  for (int i = 0; i < COLOR_ROLE_COUNT; ++i) b[CFG_COLORS + i] = c.colors[i];
  put16(b, CFG_MESSAGE_LEVEL, c.message_level);
  b[CFG_SOUND] = static_cast<uint8_t>(c.sound);
  put_text(b, CFG_FRM_DIRECTORY, CONFIG_DIR_FIELD, c.frm_directory);
  put_text(b, CFG_FOF_DIRECTORY, CONFIG_DIR_FIELD, c.fof_directory);
  put_text(b, CFG_HELP_DIRECTORY, CONFIG_DIR_FIELD, c.help_directory);
  b[CFG_AUTO_RECALC] = static_cast<uint8_t>(c.auto_recalc);
  b[CFG_SORT_DIRECTION] = static_cast<uint8_t>(c.sort_direction);
  b[CFG_SORT_FIELD] = static_cast<uint8_t>(c.sort_field);
  put16(b, CFG_PRINTER_PORT, c.printer_port);
  b[CFG_ENTER_MODE] = static_cast<uint8_t>(c.enter_mode);
  return b;
}

bool configuration_from_bytes(const ConfigurationBytes& b, Configuration& out) {
  if (b[CFG_FORMAT_MARK] != 1) return false;
  // Fields are gathered in a local copy, and the caller's record is replaced only at the end.
  Configuration c;
  c.format_mark = 1;
  c.printer_type =
      is_printer_type(static_cast<char>(b[CFG_PRINTER_TYPE])) ? static_cast<char>(b[CFG_PRINTER_TYPE]) : 'A';
  for (int n = 0; n < SEQUENCE_COUNT; ++n) {
    size_t at = CFG_SEQUENCES + 25 * static_cast<size_t>(n);
    // A count above 24 would lead a reader of the sequence past its array, so 200 becomes 24.
    c.sequences[n].count = std::min<uint8_t>(b[at], SEQUENCE_BYTES);
    std::memcpy(c.sequences[n].bytes.data(), b.data() + at + 1, SEQUENCE_BYTES);
  }
  c.printer_name = get_text(b, CFG_PRINTER_NAME, CONFIG_NAME_FIELD, CONFIG_NAME_FIELD - 1);
  for (int i = 0; i < 4; ++i)
    c.user_names[i] = get_text(b, CFG_USER_NAMES + CONFIG_NAME_FIELD * i, CONFIG_NAME_FIELD, CONFIG_NAME_FIELD - 1);
  for (int i = 0; i < COLOR_ROLE_COUNT; ++i) {
    uint8_t limit = is_background_role(i) ? 7 : 15;
    // An out-of-range colour takes its role's default instead of the nearest limit: 9 for
    // COLOR_MAIN_BG becomes 0.
    c.colors[i] = b[CFG_COLORS + i] <= limit ? b[CFG_COLORS + i] : DEFAULT_COLOURS_COLOUR[i];
  }
  c.message_level = std::min<uint16_t>(get16(b, CFG_MESSAGE_LEVEL), 4);
  c.sound = letter_in(b[CFG_SOUND], "YN", 'Y');
  c.frm_directory = get_text(b, CFG_FRM_DIRECTORY, CONFIG_DIR_FIELD, CONFIG_DIR_MAX);
  c.fof_directory = get_text(b, CFG_FOF_DIRECTORY, CONFIG_DIR_FIELD, CONFIG_DIR_MAX);
  c.help_directory = get_text(b, CFG_HELP_DIRECTORY, CONFIG_DIR_FIELD, CONFIG_DIR_MAX);
  c.auto_recalc = letter_in(b[CFG_AUTO_RECALC], "YN", 'Y');
  c.sort_direction = letter_in(b[CFG_SORT_DIRECTION], "FB", 'F');
  c.sort_field = letter_in(b[CFG_SORT_FIELD], "NLCDAF", 'N');
  uint16_t port = get16(b, CFG_PRINTER_PORT);
  // Unlike the message level, which is capped at 4, a port above 3 falls back to 0.
  c.printer_port = port <= 3 ? port : 0;
  c.enter_mode = letter_in(b[CFG_ENTER_MODE], "DW", 'D');
  out = c;
  return true;
}

int read_configuration_file(const std::string& name, Configuration& c) {
  // Only a regular file of exactly the record's size is read.
  auto bytes = read_whole_file(name, CONFIG_FILE_SIZE + 1);
  // The length must be checked before the copy below, which has no bounds check of its own.
  if (!bytes || bytes->size() != CONFIG_FILE_SIZE) return 1;
  ConfigurationBytes record;
  std::copy(bytes->begin(), bytes->end(), record.begin());
  return configuration_from_bytes(record, c) ? 0 : 2;
}

bool write_configuration_file(const std::string& name, const Configuration& c) {
  if (name.empty()) return false;
  ConfigurationBytes bytes = configuration_to_bytes(c);
  return write_file_atomically(name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace qlwn
