/*
 * Converts macro records to and from their fixed file layout and gives the names of the keys that
 * can carry a macro. Encoding and decoding share one set of offsets and both hold the key count
 * and description to their limits. The key table is built on first use, and name lookup and the
 * macro key test both rest on it.
 */
#include "macros/macro_record.h"

#include <cstring>

#include "platform/key_codes.h"

namespace qlwn {

namespace {

// Low byte first whatever the machine's own byte order: 0x5D00 is stored as 00 5D.
void put16(uint8_t* at, uint16_t v) {
  at[0] = static_cast<uint8_t>(v & 0xFF);
  at[1] = static_cast<uint8_t>(v >> 8);
}

uint16_t get16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

// The fields adjoin: the description fills bytes 6 to 57, the count 58 and 59, and 1000 keys of
// two bytes run from 60 to the record's end at 2060. Bytes 0 to 3 are written as zero and ignored
// on reading.
constexpr size_t KEY_AT = 4, DESCRIPTION_AT = 6, DESCRIPTION_BYTES = 52, COUNT_AT = 58, KEYS_AT = 60;

std::vector<MacroKeyName> build_table() {
  // The names live as long as the table: keep them in a static array of
  // strings built once (constant after construction).
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int i = 1; i <= 10; ++i) n.push_back("Shift+F" + std::to_string(i));
    for (char c = '0'; c <= '9'; ++c) n.push_back(std::string("Ctrl+O then ") + c);
    for (char c = 'A'; c <= 'Z'; ++c) n.push_back(std::string("Ctrl+O then ") + c);
    for (char c = '0'; c <= '9'; ++c) n.push_back(std::string("Ctrl+O then Alt+") + c);
    for (char c = 'A'; c <= 'Z'; ++c) n.push_back(std::string("Ctrl+O then Alt+") + c);
    for (int i = 1; i <= 10; ++i) n.push_back("Ctrl+O then Alt+F" + std::to_string(i));
    for (int i = 1; i <= 10; ++i) n.push_back("Ctrl+O then Ctrl+F" + std::to_string(i));
    return n;
  }();
  // Must follow the order of the names above exactly, as the two lists are joined by index. The
  // groups are 10, 10, 26, 10, 26, 10 and 10, making 102; a key added to one list needs its name
  // at the same place in the other.
  std::vector<uint16_t> codes;
  for (int i = 1; i <= 10; ++i) codes.push_back(keys::shift_fkey(i));
  for (char c = '0'; c <= '9'; ++c) codes.push_back(static_cast<uint16_t>(c));
  for (char c = 'A'; c <= 'Z'; ++c) codes.push_back(static_cast<uint16_t>(c));
  for (char c = '0'; c <= '9'; ++c) codes.push_back(keys::alt(c));
  for (char c = 'A'; c <= 'Z'; ++c) codes.push_back(keys::alt(c));
  for (int i = 1; i <= 10; ++i) codes.push_back(keys::alt_fkey(i));
  for (int i = 1; i <= 10; ++i) codes.push_back(keys::ctrl_fkey(i));
  std::vector<MacroKeyName> table;
  for (size_t i = 0; i < codes.size(); ++i) table.push_back({codes[i], names[i].c_str()});
  return table;
}

}  // namespace

std::array<uint8_t, MACRO_RECORD_SIZE> macro_record_encode(const MacroRecord& r) {
  // Starts as all zeros, so unused key slots are zero and a description of 50 characters is still
  // followed by two zero bytes in its 52.
  std::array<uint8_t, MACRO_RECORD_SIZE> out{};
  put16(&out[KEY_AT], r.key);
  size_t n = std::min(r.description.size(), MACRO_DESCRIPTION_MAX);
  std::memcpy(&out[DESCRIPTION_AT], r.description.data(), n);
  uint16_t count = std::min<uint16_t>(r.count, MACRO_MAX_KEYS);
  put16(&out[COUNT_AT], count);
  for (int i = 0; i < count; ++i) put16(&out[KEYS_AT + 2 * i], r.keys[i]);
  return out;
}

MacroRecord macro_record_decode(const uint8_t* bytes) {
  MacroRecord r;
  r.key = get16(bytes + KEY_AT);
  const char* d = reinterpret_cast<const char*>(bytes + DESCRIPTION_AT);
  // The bounded length keeps a description without a zero byte from running on into the count.
  r.description.assign(d, strnlen(d, DESCRIPTION_BYTES));
  if (r.description.size() > MACRO_DESCRIPTION_MAX) r.description.resize(MACRO_DESCRIPTION_MAX);
  uint16_t count = get16(bytes + COUNT_AT);
  r.count = count <= MACRO_MAX_KEYS ? count : 0;
  for (int i = 0; i < r.count; ++i) r.keys[i] = get16(bytes + KEYS_AT + 2 * i);
  return r;
}

const std::vector<MacroKeyName>& macro_key_table() {
  static const std::vector<MacroKeyName> table = build_table();
  return table;
}

// Compares the full int, so a code beyond 16 bits matches nothing and gives nullptr. The returned
// name stays valid as long as the table does.
const char* macro_key_name(int code) {
  for (const auto& k : macro_key_table())
    if (k.code == code) return k.name;
  return nullptr;
}

bool is_macro_key(int code) { return macro_key_name(code) != nullptr; }

}  // namespace qlwn
