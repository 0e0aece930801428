// How code page 437 characters reach a terminal whose locale is not UTF-8:
// box-drawing characters through the terminal's line-drawing set (the DEC
// special graphics set, as terminal libraries draw them), characters the
// locale has as one byte as that byte, and the rest as ASCII look-alikes
// (the printers' draft translation for the line graphics), so that every
// screen stays readable with one byte per cell.
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace qlwn {

struct NarrowGlyph {
  char byte = ' ';
  bool line_drawing = false;  // `byte` is a character of the DEC special graphics set
};
using NarrowGlyphTable = std::array<NarrowGlyph, 256>;

// The table for a locale; `locale_byte` gives the locale's single byte for
// a Unicode code point, or -1 when it has none.
NarrowGlyphTable narrow_glyph_table(const std::function<int(char32_t)>& locale_byte);

// Whether a locale's character set name (nl_langinfo(CODESET)) is UTF-8.
bool codeset_is_utf8(std::string_view codeset);

// Designations of the G0 character set: the DEC special graphics set, ASCII.
constexpr std::string_view SELECT_LINE_DRAWING = "\x1b(0";
constexpr std::string_view SELECT_ASCII = "\x1b(B";

}  // namespace qlwn
