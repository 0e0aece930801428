#include "platform/narrow_glyphs.h"

#include <gtest/gtest.h>

namespace qlwn {
namespace {

// Returns -1 for a code point the locale cannot encode, which makes the table fall back: é is
// U+00E9, so it becomes 'e' here but stays byte 0xE9 with latin1_byte.
int ascii_byte(char32_t cp) { return cp < 0x80 ? static_cast<int>(cp) : -1; }
int latin1_byte(char32_t cp) { return cp < 0x100 ? static_cast<int>(cp) : -1; }

TEST(NarrowGlyphs, LocaleOutputTable) {
  const NarrowGlyphTable ascii = narrow_glyph_table(ascii_byte);
  const NarrowGlyphTable latin1 = narrow_glyph_table(latin1_byte);
  struct Case {
    uint8_t ch;
    NarrowGlyph in_ascii;
    NarrowGlyph in_latin1;
  };
  // clang-format off
  const Case cases[] = {
      {'A', {'A', false}, {'A', false}},
      {'~', {'~', false}, {'~', false}},
      {0xC9, {'l', true}, {'l', true}},    // ╔ as the single-line corner
      {0xBB, {'k', true}, {'k', true}},    // ╗
      {0xCD, {'q', true}, {'q', true}},    // ═
      {0xBA, {'x', true}, {'x', true}},    // ║
      {0xC5, {'n', true}, {'n', true}},    // ┼
      {0xCB, {'w', true}, {'w', true}},    // ╦ (menu drop-downs)
      {0xB1, {'a', true}, {'a', true}},    // ▒
      {0xDB, {'#', false}, {'#', false}},  // █ draft translation
      {0xDF, {'^', false}, {'^', false}},  // ▀
      {0x82, {'e', false}, {'\xE9', false}},  // é
      {0x9C, {'}', true}, {'\xA3', false}},   // £
      {0xF8, {'f', true}, {'\xB0', false}},   // °
      {0x10, {'>', false}, {'>', false}},  // ► title marks
      {0x11, {'<', false}, {'<', false}},  // ◄
      {22, {'_', false}, {'_', false}},    // ▬ input filler
      {0x1E, {'^', false}, {'^', false}},  // ▲
      {0xE3, {'{', true}, {'{', true}},    // π
      {0xE4, {'S', false}, {'S', false}},  // Σ
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(ascii[c.ch].byte, c.in_ascii.byte) << int{c.ch};
    // The flag matters as much as the byte: 'x' with it is a vertical line, without it the letter.
    EXPECT_EQ(ascii[c.ch].line_drawing, c.in_ascii.line_drawing) << int{c.ch};
    EXPECT_EQ(latin1[c.ch].byte, c.in_latin1.byte) << int{c.ch};
    EXPECT_EQ(latin1[c.ch].line_drawing, c.in_latin1.line_drawing) << int{c.ch};
  }
  // Nothing in an ASCII locale leaves the 7-bit range or is a control byte.
  for (int ch = 0; ch < 256; ++ch) {
    unsigned char b = static_cast<unsigned char>(ascii[ch].byte);
    EXPECT_TRUE(b >= 0x20 && b < 0x7F) << ch;
    if (ascii[ch].line_drawing) {
      // The DEC line-drawing set replaces only 0x5F to 0x7E; a lower byte would show as ordinary
      // text.
      EXPECT_TRUE(b >= 0x5F && b <= 0x7E) << ch;
    }
  }
}

TEST(NarrowGlyphs, Utf8CodesetNames) {
  for (const char* name : {"UTF-8", "utf8", "UTF8", "utf-8"}) EXPECT_TRUE(codeset_is_utf8(name)) << name;
  // ANSI_X3.4-1968 is what glibc reports for the C locale; an empty name also counts as not UTF-8.
  for (const char* name : {"ANSI_X3.4-1968", "ISO-8859-1", "KOI8-R", ""}) EXPECT_FALSE(codeset_is_utf8(name)) << name;
}

}  // namespace
}  // namespace qlwn
