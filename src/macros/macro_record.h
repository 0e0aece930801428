// The macro file's record (2060 bytes, little-endian) and the table of the
// 102 keys that can carry a macro, with the names the listings show.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qlwn {

constexpr size_t MACRO_RECORD_SIZE = 2060;
constexpr int MACRO_MAX_KEYS = 1000;
constexpr size_t MACRO_DESCRIPTION_MAX = 50;
constexpr int AUTOSTART_MACRO_KEY = 0x5D00;  // Shift+F10

struct MacroRecord {
  uint16_t key = 0;
  std::string description;  // at most 50 characters
  uint16_t count = 0;       // at most 1000
  std::array<uint16_t, MACRO_MAX_KEYS> keys{};
};

// Encodes a record as the file holds it.
std::array<uint8_t, MACRO_RECORD_SIZE> macro_record_encode(const MacroRecord& r);
// Decodes 2060 bytes. A record from a damaged file is not trusted: a key
// count above 1000 leaves no keys to play and a description without its
// terminating zero is cut at 50 characters.
MacroRecord macro_record_decode(const uint8_t* bytes);

struct MacroKeyName {
  uint16_t code;
  const char* name;
};

// The 102 macro keys in table order.
const std::vector<MacroKeyName>& macro_key_table();
// The name of a macro key, or nullptr if the key cannot carry a macro.
const char* macro_key_name(int code);
bool is_macro_key(int code);

}  // namespace qlwn
