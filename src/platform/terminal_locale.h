// The character set of the user's locale (LC_CTYPE from the environment) as
// the terminal uses it: UTF-8, or one byte per character, in which case the
// screen is drawn through narrow_glyphs.h and typed bytes are read as
// characters of that set.
#pragma once

#include <array>
#include <cstdint>

#include "platform/narrow_glyphs.h"

namespace qlwn {

struct TerminalLocale {
  bool utf8 = true;
  NarrowGlyphTable glyphs{};
  // The code page 437 code of each byte 0x80-0xFF typed in the locale, 0
  // for a byte that is no character there and none in code page 437.
  std::array<uint8_t, 128> high_bytes{};
};

// Reads the locale of the environment without changing the program's own.
TerminalLocale terminal_locale();

}  // namespace qlwn
