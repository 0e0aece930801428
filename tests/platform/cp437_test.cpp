/*
 * Checks the code page 437 table in both directions, and that its ready-made UTF-8 agrees with
 * encoding the code point.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace qlwn {
namespace {

TEST(Cp437, EveryCodeIsAPrintableGlyph) {
  std::set<char32_t> seen;
  // Code 0 shows as a blank like 0x20, so it is left out of the uniqueness check and tested below.
  for (int ch = 1; ch < 256; ++ch) {
    char32_t cp = cp437_to_unicode(static_cast<uint8_t>(ch));
    EXPECT_FALSE(cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) << "code " << ch << " maps to a control character";
    if (ch != 0x20) {
      EXPECT_TRUE(seen.insert(cp).second) << "code " << ch << " shares its glyph";
    }
  }
  EXPECT_EQ(cp437_to_unicode(0), U' ');
}

TEST(Cp437, KnownGlyphsAndTheirUtf8) {
  struct Case {
    uint8_t ch;
    const char* utf8;
  };
  const Case cases[] = {
      {0x01, "☺"}, {0x03, "♥"}, {0x10, "►"}, {0x11, "◄"}, {0x14, "¶"}, {0x16, "▬"}, {0x1B, "←"},
      {0x41, "A"}, {0x7F, "⌂"}, {0x80, "Ç"}, {0x9E, "₧"}, {0xB0, "░"}, {0xBA, "║"}, {0xC9, "╔"},
      {0xCD, "═"}, {0xDB, "█"}, {0xE1, "ß"}, {0xE6, "µ"}, {0xFB, "√"}, {0xFE, "■"}, {0xFF, "\u00A0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437_utf8(c.ch), c.utf8) << int(c.ch);
    std::string encoded;
    // Two routes to the same bytes: the direct lookup and the encoder must not drift apart.
    append_utf8(encoded, cp437_to_unicode(c.ch));
    EXPECT_EQ(encoded, cp437_utf8(c.ch)) << int(c.ch);
  }
}

TEST(Cp437, UnicodeMapsBack) {
  // Starts above the space because the symbols of codes 1 to 31 do not map back: those codes mean
  // control keys.
  for (int ch = 0x21; ch < 256; ++ch) EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<uint8_t>(ch))), ch) << ch;
  EXPECT_EQ(unicode_to_cp437(U' '), 0x20);
  EXPECT_EQ(unicode_to_cp437(U'β'), 0xE1);   // look-alike of sharp s
  EXPECT_EQ(unicode_to_cp437(U'€'), -1);     // not in the code page
  EXPECT_EQ(unicode_to_cp437(U'\x1B'), -1);  // control codes are keys
  EXPECT_EQ(unicode_to_cp437(U'\x7F'), -1);
}

}  // namespace
}  // namespace qlwn
