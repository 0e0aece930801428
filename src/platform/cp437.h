// Code page 437, the character set of the screen and of form files, and its
// Unicode counterpart. Every one of the 256 codes is a glyph: 1-31 and 127
// are the PC's symbols (☺ ♥ ► ¶ ⌂ ...), never control bytes, so nothing read
// from a file can reach the terminal as a control code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qlwn {

// The Unicode code point shown for a code page 437 byte.
char32_t cp437_to_unicode(uint8_t ch);

// The UTF-8 bytes of a code page 437 byte's glyph (1 to 3 bytes).
std::string_view cp437_utf8(uint8_t ch);

// The code page 437 byte for a Unicode code point, or -1 when the character
// has no place in code page 437. Besides the table's own characters a few
// look-alikes are accepted (Greek beta for sharp s, micro sign variants, ...).
int unicode_to_cp437(char32_t cp);

// Encodes a code point as UTF-8 (appends to out).
void append_utf8(std::string& out, char32_t cp);

}  // namespace qlwn
