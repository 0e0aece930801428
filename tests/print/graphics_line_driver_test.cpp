#include "print/drivers/graphics_line_driver.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/printer_sink.h"
#include "print/drivers/graphics_glyphs.h"
#include "print/print_job.h"
#include "print/printer_types.h"
#include "print_fixture.h"
#include "settings/configuration_defaults.h"
#include "support/form_cells.h"

namespace qlwn {
namespace {

using namespace std::string_literals;
using test::PrintFixture;
using test::set_seq;

// A line driver on its own: a form, a configuration of one type, options and
// the carried spacing remainder; the bytes a line produces are read from the
// job.
struct DriverFixture {
  explicit DriverFixture(char type, int columns = 8) {
    fill_default_configuration(config, true);
    install_printer_type(config, type);
    form->settings.lines = 8;
    form->settings.columns = columns;
  }
  std::string line(int l) {
    PrintJob job(sink, 0, config, options, carry);
    if (config.printer_type == '2')
      print_thinkjet_line(job, *form, l);
    else
      print_graphics_line(job, *form, l);
    return std::string(job.out.begin(), job.out.end());
  }
  std::unique_ptr<Form> form = std::make_unique<Form>();
  Configuration config;
  PrintOptions options;
  PrinterCarry carry;
  PrinterSink sink;
};

std::string repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// ESC A n ESC 2 ESC A n: the line spacing of types 1 and 4.
// clang-format off
std::string spacing(int n) { return "\x1B" "A"s + char(n) + "\x1B" "2" + "\x1B" "A" + char(n); }
// clang-format on

const std::string PITCH_6 = "\x1B\x41\x0C\x1B\x32\x12";  // 6 lpi, 10 cpi of types 1 and C

TEST(GraphicsDriver, TypeOneLineWithABoxCharacter) {
  // The whole stream of a 2 x 8 form whose first line is "─A": the text pass
  // leaves a blank for ─, the bands draw it; 66 lines per page.
  PrintFixture f('1');
  // clang-format off
  f.line(0, "\xC4" "A      ");
  // clang-format on
  f.options().lines_per_page = 66;
  std::string upper = repeat("\x10", 6) + std::string(42, '\0');
  std::string lower(48, '\0');
  // clang-format off
  std::string header = "\x1B" "K" "\x30"s + '\0';
  // clang-format on
  std::string expected = "\x18\x12\x1B\x41\x0C\x1B\x32\r"s +                         // Printer Init
                         PITCH_6 + " A      \r" + spacing(8) + header + upper +      // upper band
                         spacing(8) + "\r\n" + header + lower +                      // lower band
                         spacing(4) + "\r\n" + spacing(12) +                         // back to 1/6 inch
                         PITCH_6 + "12345678\r\n" +                                  // a line without graphics
                         PITCH_6 + repeat("\r\n", 64) + "\x12\x1B\x41\x0C\x1B\x32";  // filling, Form Exit
  std::string out = f.print();
  EXPECT_EQ(out.size(), 319u);
  EXPECT_EQ(out, expected);
}

TEST(GraphicsDriver, BandHeadersAndDensityOfAnEightyColumnLine) {
  struct Case {
    const char* name;
    bool very_dark, small_text;
    std::string header;
    int bytes_per_char;
  };
  // clang-format off
  const Case cases[] = {
      {"normal", false, false, "\x1B" "K" "\xE0\x01", 6},
      {"very dark", true, false, "\x1B" "L" "\xC0\x03", 12},
      {"small text", false, true, "\x1B" "L" "\x30\x02", 7},
      {"small text overrides very dark", true, true, "\x1B" "L" "\x30\x02", 7},
  };
  // clang-format on
  for (const Case& k : cases) {
    DriverFixture f('1', 80);
    f.options.very_dark = k.very_dark;
    f.options.small_text = k.small_text;
    // clang-format off
    test::put_text(*f.form, 0, 0, "\xDA" "B" + std::string(78, '\xC4'), CellFlags::Bold);  // ┌B──…
    // clang-format on
    std::string out = f.line(0);
    // clang-format off
    size_t header = out.find("\x1B" "K");
    if (header == std::string::npos) header = out.find("\x1B" "L");
    // clang-format on
    ASSERT_NE(header, std::string::npos) << k.name;
    EXPECT_EQ(out.substr(header, 4), k.header) << k.name;
    // The upper band of ┌ (00 00 1F 10 10 10), each column as often as the
    // density asks; small text repeats the last column.
    std::string corner = k.bytes_per_char == 12  ? "\0\0\0\0\x1F\x1F\x10\x10\x10\x10\x10\x10"s
                         : k.bytes_per_char == 7 ? "\0\0\x1F\x10\x10\x10\x10"s
                                                 : "\0\0\x1F\x10\x10\x10"s;
    EXPECT_EQ(out.substr(header + 4, corner.size()), corner) << k.name;
    size_t band_end = header + 4 + 80u * k.bytes_per_char;
    EXPECT_EQ(out.substr(band_end, 8), spacing(8)) << k.name;
    // Bold by ESC E, except in small text.
    // clang-format off
    EXPECT_EQ(out.find("\x1B" "E") != std::string::npos, !k.small_text) << k.name;
    // clang-format on
  }
}

TEST(GraphicsDriver, BandMasksPerTypeAndLinesPerInch) {
  // █ has every dot set, so each band shows its mask.
  struct Case {
    char type;
    bool six_lpi;
    uint8_t upper, lower;
  };
  // clang-format off
  const Case cases[] = {
      {'1', true, 0xFF, 0xF0}, {'1', false, 0xFF, 0x80}, {'3', true, 0xFF, 0x70},
      {'3', false, 0x7E, 0xC0}, {'4', true, 0xFF, 0x70}, {'4', false, 0xFF, 0x80},
      {'2', true, 0xFF, 0xFF}, {'2', false, 0xFF, 0xF0},
  };
  // clang-format on
  for (const Case& k : cases) {
    DriverFixture f(k.type, 1);
    f.options.six_lpi = k.six_lpi;
    f.options.eight_lpi = !k.six_lpi;
    f.form->cell(0, 0).ch = 0xDB;
    std::string out = f.line(0);
    // clang-format off
    size_t first = out.find("\x1B" "K");
    size_t second = out.find("\x1B" "K", first + 1);
    // clang-format on
    ASSERT_NE(second, std::string::npos) << k.type;
    EXPECT_EQ(uint8_t(out[first + 4]), k.upper) << k.type << k.six_lpi;
    EXPECT_EQ(uint8_t(out[second + 4]), k.lower) << k.type << k.six_lpi;
  }
}

// The k of every ESC 3 k in a stream.
std::vector<int> esc3_values(const std::string& out) {
  std::vector<int> v;
  // clang-format off
  for (size_t i = 0; (i = out.find("\x1B" "3", i)) != std::string::npos; i += 3) v.push_back(uint8_t(out[i + 2]));
  // clang-format on
  return v;
}

TEST(GraphicsDriver, TypeThreeCarriesItsSpacingRemainder) {
  // Eight lines of ─ in a fresh program at 8 lines per inch: 20, 20, 2 and
  // 22.5 steps of 1/180 inch; the half steps are paid back at 0.92.
  PrintFixture f('3');
  f.h.p().form.settings.lines = 8;
  for (int l = 0; l < 8; ++l) f.line(l, "\xC4       ");
  f.options().six_lpi = false;
  f.options().eight_lpi = true;
  std::vector<int> k = esc3_values(f.print());
  ASSERT_EQ(k.size(), 32u);
  EXPECT_EQ(std::vector<int>(k.begin(), k.begin() + 4), (std::vector<int>{0x14, 0x14, 0x02, 0x17}));
  EXPECT_EQ(std::vector<int>(k.begin() + 24, k.begin() + 28), (std::vector<int>{0x14, 0x14, 0x03, 0x16}));
  // The remainder lives on into the next print of the same program.
  double carried = f.h.p().printer_carry.line_spacing_remainder;
  EXPECT_GT(carried, 0.0);

  PrintFixture six('3');
  six.line(0, "\xC4       ");
  EXPECT_EQ(esc3_values(six.print()), (std::vector<int>{0x14, 0x14, 0x0A, 0x1E}));
}

// Copies: types 1, 2 and 4 send the same bytes for every copy (the run builds
// the first and sends it again), type 3 goes on paying back its spacing
// remainder from copy to copy, as one long form would.
TEST(GraphicsDriver, CopiesRepeatTheFirstExceptTypeThreeSpacing) {
  struct Case {
    char type;
    const char* line;
  };
  // clang-format off
  const Case cases[] = {{'1', "\xC4" "A\xE0" "B\xB3   "}, {'2', "\xDA\xC4\xBF" "x    "}, {'4', "\xC9\xCD\xBB" "y    "}};
  // clang-format on
  for (const Case& k : cases) {
    auto print = [&](int copies) {
      PrintFixture f(k.type);
      set_seq(f.config(), SEQ_PRINTER_INIT, "PI");
      set_seq(f.config(), SEQ_PRINTER_EXIT, "PX");
      set_seq(f.config(), SEQ_FIRST_GREEK, "<a");
      set_seq(f.config(), SEQ_FIRST_GREEK + 1, "a>");
      f.line(0, k.line);
      f.options().copies = copies;
      f.options().lines_per_page = 4;
      return f.print();
    };
    std::string one = print(1);
    ASSERT_EQ(one.substr(0, 2), "PI");
    ASSERT_EQ(one.substr(one.size() - 2), "PX");
    std::string copy = one.substr(2, one.size() - 4);
    EXPECT_EQ(print(3), "PI" + repeat(copy, 3) + "PX") << k.type;
  }

  auto spacings = [](int lines, int copies) {
    PrintFixture f('3');
    f.h.p().form.settings.lines = lines;
    for (int l = 0; l < lines; ++l) f.line(l, "\xC4       ");
    f.options().six_lpi = false;  // eight lines per inch: half steps to carry
    f.options().eight_lpi = true;
    f.options().copies = copies;
    return esc3_values(f.print());
  };
  std::vector<int> two_copies = spacings(8, 2);
  EXPECT_EQ(two_copies, spacings(16, 1));
  EXPECT_NE(std::vector<int>(two_copies.begin(), two_copies.begin() + 32),
            std::vector<int>(two_copies.begin() + 32, two_copies.end()));
}

TEST(GraphicsDriver, ThreeSpacingsOfNineSeventySecondsInch) {
  DriverFixture f('3');
  PrintJob job(f.sink, 0, f.config, f.options, f.carry);
  for (int i = 0; i < 3; ++i) set_line_spacing(job, 9);
  EXPECT_EQ(std::string(job.out.begin(), job.out.end()), "\x1B\x33\x16\x1B\x33\x17\x1B\x33\x16");
  EXPECT_NEAR(f.carry.line_spacing_remainder, 0.58, 1e-9);
}

TEST(GraphicsDriver, ThinkJetBands) {
  DriverFixture f('2', 2);
  f.form->cell(0, 0).ch = 0xB1;  // ▒
  f.form->cell(0, 1).ch = 'x';
  // clang-format off
  std::string header = "\x1B" "K" "\x10"s + '\0';
  // clang-format on
  std::string upper = "\xFF\xFF\xD5\xFF\xFF\xAA\xFF\xFF"s + std::string(8, '\0');
  std::string lower = "\xF0\xF0\x50\xF0\xF0\xB0\xF0\xF0"s + std::string(8, '\0');
  // clang-format off
  EXPECT_EQ(f.line(0), " x\r" "\x1B" "A" "\x08"s + header + upper + "\x1B" "A" "\x08" "\r\n" + header + lower +
                           "\x1B" "A" "\x08" "\r\n" "\x1B" "A" "\x10");
  // clang-format on
  // Eight lines per inch masks the lower band and spaces 4 then 12.
  f.options.six_lpi = false;
  f.options.eight_lpi = true;
  std::string masked = "\xF0\xF0\x50\xF0\xF0\xB0\xF0\xF0"s + std::string(8, '\0');
  // clang-format off
  EXPECT_EQ(f.line(0), " x\r" "\x1B" "A" "\x08"s + header + upper + "\x1B" "A" "\x08" "\r\n" + header + masked +
                           "\x1B" "A" "\x04" "\r\n" "\x1B" "A" "\x0C");
  // clang-format on
  // Very dark: 16 dots a character, each column twice; small text: 9.
  f.options.very_dark = true;
  // clang-format off
  EXPECT_NE(f.line(0).find("\x1B" "L" "\x20"s + '\0' + "\xFF\xFF\xFF\xFF\xD5\xD5"), std::string::npos);
  // clang-format on
  f.options.small_text = true;
  // clang-format off
  EXPECT_NE(f.line(0).find("\x1B" "L" "\x12"s + '\0' + "\xFF\xFF\xD5\xFF\xFF\xAA\xFF\xFF\xFF"), std::string::npos);
  // clang-format on
}

TEST(GraphicsDriver, TextPassAttributesAndSpecialCharacters) {
  struct Case {
    const char* name;
    std::string text;
    uint8_t flags[4];
    bool draft, clear;
    std::string bytes;
  };
  const std::string ul_on = "\x1B-\x01", ul_off = "\x1B-"s + '\0';
  const std::string italics_on = "\x1B\x34", italics_off = "\x1B\x35";
  // clang-format off
  const Case cases[] = {
      {"plain line: text and CR LF only", "ab~d", {}, false, false, "ab d\r\n"},
      {"underline and bold switch per cell, off at the end",
       "abcd", {CellFlags::Underline, CellFlags::Underline | CellFlags::Bold, CellFlags::Bold, 0}, false, false,
       ul_on + "a" + "\x1B" "E" + "b" + ul_off + "c" + "\x1B" "F" + "d\r\n"},
      {"user attribute 1 by its sequences", "abcd", {0, CellFlags::Attr1, CellFlags::Attr1, 0}, false, false,
       "a" + italics_on + "bc" + italics_off + "d\r\n"},
      {"protected cells under clear overlay: blank, nothing switched on", "abcd",
       {CellFlags::Protected | CellFlags::Underline, 0, CellFlags::Protected, 0}, false, true, " b d\r\n"s},
      {"draft: graphics as their translation, no bands", "\xC4\xB3\xE0x", {}, true, false, "-| x\r\n"},
      {"print-macro character: its sequence, nothing printed", "a\xE0" "b ", {}, false, false,
       "a b \r\n"},
  };
  // clang-format on
  for (const Case& k : cases) {
    DriverFixture f('1', 4);
    test::put_text(*f.form, 0, 0, k.text);
    for (int c = 0; c < 4; ++c) f.form->flag(0, c) = k.flags[c];
    f.options.draft = k.draft;
    f.options.clear_overlay = k.clear;
    EXPECT_EQ(f.line(0), k.bytes) << k.name;
  }
}

TEST(GraphicsDriver, GlyphTablesHaveABlankGlyphOutsideTheLineGraphics) {
  for (int ch : {0, int(' '), int('A'), 175, 224, 255}) {
    EXPECT_EQ(glyph6(uint8_t(ch)).upper, (std::array<uint8_t, 6>{})) << ch;
    EXPECT_EQ(glyph8(uint8_t(ch)).lower, (std::array<uint8_t, 8>{})) << ch;
  }
  // First and last rows, as listed.
  EXPECT_EQ(glyph6(176).upper, (std::array<uint8_t, 6>{0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00}));
  EXPECT_EQ(glyph8(223).lower, (std::array<uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace qlwn
