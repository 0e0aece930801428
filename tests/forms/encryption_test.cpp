/*
 * Tests the character scrambling beneath form encryption, without any dialog. scramble_key turns a
 * typed key into its stored form with the program key, and scramble_cells applies a key to the
 * unprotected cells within the form's size; running either a second time with the same key
 * restores the input. clean_up_characters and program_key are checked separately.
 */
#include "forms/encryption.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "forms/form_model.h"

namespace qlwn {
namespace {

// A 3 x 40 form with text, a protected label and every byte value.
std::unique_ptr<Form> sample_form() {
  auto f = std::make_unique<Form>();
  f->settings.lines = 3;
  f->settings.columns = 40;
  const std::string text = "Name: John Smith  ~~~~  Total 1234.56";
  for (size_t i = 0; i < text.size(); ++i) f->cell(0, static_cast<int>(i)).ch = static_cast<uint8_t>(text[i]);
  for (int c = 0; c < 5; ++c) f->flag(0, c) = CellFlags::Protected | CellFlags::Bold;
  for (int c = 0; c < 40; ++c) {
    f->cell(1, c).ch = static_cast<uint8_t>(c * 7);    // includes 0 and 7 .. 273 mod 256
    f->cell(2, c).ch = static_cast<uint8_t>(200 + c);  // wraps past 255
  }
  // The steps of seven do not reach 8 in these 40 cells, so one is placed by hand in place of 21.
  f->cell(1, 3).ch = 8;
  return f;
}

// Takes the whole storage line by line, not just the form's size, so a comparison also catches
// stray writes outside. The tests index the result with cell_index, which relies on this order.
std::vector<uint8_t> characters(const Form& f) {
  std::vector<uint8_t> v;
  for (int l = 0; l < FORM_MAX_LINES; ++l)
    for (int c = 0; c < FORM_MAX_COLUMNS; ++c) v.push_back(f.cell(l, c).ch);
  return v;
}

TEST(Encryption, KeyScramblingIsItsOwnInverseAndNeverMakesZero) {
  const std::string prog = DEFAULT_PROGRAM_KEY;
  for (const std::string key : {"secret", "QWLNRK6042", "a", "\xB0\xDB~ x"}) {
    std::string stored = scramble_key(key, prog);
    EXPECT_EQ(stored.size(), key.size());
    EXPECT_EQ(stored.find('\0'), std::string::npos) << key;
    EXPECT_EQ(scramble_key(stored, prog), key);
  }
  // A character equal to the program key's character at its position stays.
  EXPECT_EQ(scramble_key(prog.substr(0, 3), prog), prog.substr(0, 3));
}

TEST(Encryption, CellScramblingRestoresEveryCharacterAndSkipsProtectedCells) {
  for (const std::string key : {"k", "Secret", "0123456789", "\xFF\x01"}) {
    auto f = sample_form();
    const auto before = characters(*f);
    const auto flags_before = f->flags;
    scramble_cells(*f, key);
    const auto scrambled = characters(*f);
    EXPECT_NE(scrambled, before) << key;
    for (int c = 0; c < 5; ++c) EXPECT_EQ(f->cell(0, c).ch, before[cell_index(0, c)]) << "protected " << c;
    // Cells outside the form's size are not touched.
    EXPECT_EQ(f->cell(3, 0).ch, ' ');
    EXPECT_EQ(f->cell(0, 45).ch, ' ');
    // The run-length escape is never produced, and a cell holding it keeps it.
    for (int l = 0; l < 3; ++l)
      for (int c = 0; c < 40; ++c) {
        // Cells that held 8 beforehand are left out here, because they must keep it.
        if (before[cell_index(l, c)] != 8) {
          EXPECT_NE(f->cell(l, c).ch, 8) << l << "," << c;
        }
      }
    EXPECT_EQ(f->cell(1, 3).ch, 8);
    scramble_cells(*f, key);
    EXPECT_EQ(characters(*f), before) << key;
    EXPECT_EQ(f->flags, flags_before);
  }
}

TEST(Encryption, CounterSkipsProtectedCellsAndRestartsEachLine) {
  Form f;
  f.settings.lines = 2;
  f.settings.columns = 8;
  f.flag(0, 0) = CellFlags::Protected;
  // Unprotected cells of line 0 start at column 1 with key position 0.
  scramble_cells(f, "AB");
  EXPECT_EQ(f.cell(0, 1).ch, ' ' ^ static_cast<uint8_t>('A' + 0 + 1));
  EXPECT_EQ(f.cell(0, 2).ch, ' ' ^ static_cast<uint8_t>('B' + 0 + 2));
  EXPECT_EQ(f.cell(1, 0).ch, ' ' ^ static_cast<uint8_t>('A' + 1 + 0));
  EXPECT_EQ(f.cell(1, 1).ch, ' ' ^ static_cast<uint8_t>('B' + 1 + 1));
}

// Codes below 32 are replaced even in protected cells, such as the 13 at (1, 7); 255 is kept.
TEST(Encryption, CleanUpTurnsControlCharactersIntoSpaces) {
  Form f;
  f.settings.lines = 2;
  f.settings.columns = 8;
  f.cell(0, 0).ch = 0;
  f.cell(0, 1).ch = 31;
  f.cell(0, 2).ch = 32;
  f.cell(1, 7).ch = 13;
  f.flag(1, 7) = CellFlags::Protected;
  f.cell(0, 3).ch = 255;
  clean_up_characters(f);
  EXPECT_EQ(f.cell(0, 0).ch, ' ');
  EXPECT_EQ(f.cell(0, 1).ch, ' ');
  EXPECT_EQ(f.cell(1, 7).ch, ' ');
  EXPECT_EQ(f.cell(0, 3).ch, 255);
}

// An empty variable counts the same as an unset one. It is removed at the end so that later tests
// in the process see the default key.
TEST(Encryption, ProgramKeyFromTheEnvironment) {
  ::unsetenv("QLWN_PROGRAM_KEY");
  EXPECT_EQ(program_key(), DEFAULT_PROGRAM_KEY);
  ::setenv("QLWN_PROGRAM_KEY", "", 1);
  EXPECT_EQ(program_key(), DEFAULT_PROGRAM_KEY);
  ::setenv("QLWN_PROGRAM_KEY", "ABCDEF123456", 1);
  EXPECT_EQ(program_key(), "ABCDEF123456");
  ::unsetenv("QLWN_PROGRAM_KEY");
}

}  // namespace
}  // namespace qlwn
