/*
 * Checks the form held in memory: resetting its settings, blanking its stored cells, working out
 * colours from flags and the marked block, and turning print defaults into options. The form tests
 * share a fixture whose colour roles each hold their own number; they dirty the state, call one
 * function and compare what is left. The flag, print and start-up tests stand alone.
 */
#include <gtest/gtest.h>

#include "forms/form_model.h"
#include "screen/dialogs/status_lines.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

// h has to stay above p: members are initialised in declaration order, and p is bound to what
// h.p() returns.
struct FormModelTest : ::testing::Test {
  test::HeadlessProgram h;
  Program& p = h.p();
  void SetUp() override {
    // Distinct colours for every role, so each rule shows in the byte.
    for (int i = 0; i < COLOR_ROLE_COUNT; ++i) p.config.colors[i] = static_cast<uint8_t>(i);
  }
  // Background goes in bits 4 to 6, text colour in the low bits. With the fixture's numbering a
  // background role of 11 is masked to 3 and contributes 0x30.
  uint8_t attr(ColourRole bg, ColourRole fg) {
    return static_cast<uint8_t>(((p.config.color(bg) & 7) << 4) | p.config.color(fg));
  }
};

// Settings are moved off their defaults first, so a field the reset skipped would show. s refers
// to the live settings, so the later checks read the state after the reset.
TEST_F(FormModelTest, ResetGivesTheEmptyFormAndKeepsTypeNamesAndCharacters) {
  FormSettings& s = p.form.settings;
  s.type = FORM_COMPLETED;
  s.file_name = "/tmp/A.FOF";
  s.loaded_name = "/tmp/B.FOF";
  s.lines = 132;
  s.columns = 248;
  s.origin = ORIGIN_VERSION;
  s.version = 3;
  s.auto_number = {true, 2, 3, 7, "1234567", 99};
  s.auto_date = {true, 1, 1, 4};
  s.auto_time = {true, 1, 20, 2};
  s.has_formulas = true;
  s.formulas[41] = "F1=F2+1";
  s.description = "Budget";
  s.print_defaults.letters[0] = 'D';
  s.encrypted = true;
  s.stored_key = "KEY";
  // The far corner of the planes: its character survives the reset while its flag byte is cleared.
  p.form.cell(131, 247).ch = 'x';
  p.form.flag(131, 247) = 0xFF;
  p.form.view.block_marked = true;
  p.form.view.top_line = 9;
  p.form.palette[0] = 'x';
  p.print_options.font_number = 12;
  p.print_options.draft = true;

  form_reset(p.form, p.print_options);

  EXPECT_EQ(s.type, FORM_COMPLETED);
  EXPECT_EQ(s.file_name, "/tmp/A.FOF");
  EXPECT_EQ(s.loaded_name, "/tmp/B.FOF");
  EXPECT_EQ(s.lines, 64);
  EXPECT_EQ(s.columns, 80);
  EXPECT_EQ(s.origin, ORIGIN_CREATED);
  EXPECT_EQ(s.version, 0);
  EXPECT_FALSE(s.auto_number.present);
  EXPECT_EQ(s.auto_number.width, 5);
  EXPECT_EQ(s.auto_number.digits, "");
  EXPECT_FALSE(s.auto_date.present);
  EXPECT_FALSE(s.auto_time.present);
  EXPECT_FALSE(s.has_formulas);
  for (const std::string& f : s.formulas) EXPECT_TRUE(f.empty());
  EXPECT_EQ(s.description, "");
  EXPECT_FALSE(s.encrypted);
  EXPECT_EQ(s.stored_key, "");
  // Only twelve values are listed; the other eight elements become zero and are compared too.
  std::array<uint8_t, 20> expected{'.', '.', '.', '6', '.', '.', '.', '.', 0, 0, 1, 66};
  EXPECT_EQ(s.print_defaults.to_bytes(), expected);
  EXPECT_EQ(p.form.cell(131, 247).ch, 'x');
  for (uint8_t f : p.form.flags) ASSERT_EQ(f, 0);
  EXPECT_FALSE(p.form.view.block_marked);
  EXPECT_EQ(p.form.view.top_line, 0);
  EXPECT_EQ(p.form.palette, DEFAULT_LINE_PALETTE);
  // Print options follow the defaults but the current font stays.
  EXPECT_FALSE(p.print_options.draft);
  EXPECT_TRUE(p.print_options.six_lpi);
  EXPECT_EQ(p.print_options.copies, 1);
  EXPECT_EQ(p.print_options.lines_per_page, 66);
  EXPECT_EQ(p.print_options.font_number, 12);
}

TEST_F(FormModelTest, ClearStorageBlanksBothPlanesAndLeavesTheScreen) {
  p.form.cell(5, 5) = {'A', 0x77};
  p.form.flag(0, 247) = 0x40;
  p.form.cell(131, 247).ch = 'Z';
  auto before = p.screen.image.cells;
  form_clear_storage(p.form, p.config.colors);
  FormCell blank{' ', attr(COLOR_MAIN_BG, COLOR_EDIT_TEXT)};
  for (int i = 0; i < FORM_CELLS; ++i) {
    ASSERT_EQ(p.form.chars[i], blank) << i;
    ASSERT_EQ(p.form.flags[i], 0) << i;
  }
  EXPECT_EQ(p.screen.image.cells, before);
}

TEST_F(FormModelTest, CellColourFollowsFlagsAndBlock) {
  struct Case {
    uint8_t flags;
    bool in_block;
    ColourRole bg, fg;
  };
  // Bits 0x10 and 0x20 pick the text colour; bit 0x40 or the block picks the background. The block
  // wins over protection: 0x70 inside it keeps its text colour but gets the block background.
  const Case cases[] = {
      {0x00, false, COLOR_MAIN_BG, COLOR_EDIT_TEXT},
      {0x10, false, COLOR_MAIN_BG, COLOR_EDIT_BOLD},
      {0x20, false, COLOR_MAIN_BG, COLOR_EDIT_UNDERLINE},
      {0x30, false, COLOR_MAIN_BG, COLOR_EDIT_UNDER_BOLD},
      {0x70, false, COLOR_EDIT_PROTECTED_BG, COLOR_EDIT_UNDER_BOLD},
      {0x70, true, COLOR_EDIT_BLOCK_BG, COLOR_EDIT_UNDER_BOLD},
      {0x00, true, COLOR_EDIT_BLOCK_BG, COLOR_EDIT_TEXT},
      {0x8F, false, COLOR_MAIN_BG, COLOR_EDIT_TEXT},  // fonts and the reserved bit change nothing
  };
  for (const Case& c : cases) {
    EditorView& v = p.form.view;
    v.block_marked = c.in_block;
    // Both ends belong to the block: the tested cell (3, 12) lies on its first line and last
    // column. The bounds are set even when no block is marked, and must have no effect then.
    v.block_first_line = 3, v.block_last_line = 4, v.block_first_column = 10, v.block_last_column = 12;
    p.form.flag(3, 12) = c.flags;
    EXPECT_EQ(cell_recolour(p.form, p.config.colors, 3, 12), attr(c.bg, c.fg)) << int(c.flags) << c.in_block;
    EXPECT_EQ(p.form.cell(3, 12).colour, attr(c.bg, c.fg));
  }
  // Just outside the block on each side.
  p.form.view.block_marked = true;
  for (auto [l, c] : {std::pair{2, 12}, {5, 12}, {3, 9}, {3, 13}})
    EXPECT_EQ(cell_colour(p.form, p.config.colors, l, c), attr(COLOR_MAIN_BG, COLOR_EDIT_TEXT)) << l << "," << c;
  // Outside the planes nothing is touched.
  EXPECT_EQ(cell_recolour(p.form, p.config.colors, 132, 0), 0);
  EXPECT_EQ(cell_recolour(p.form, p.config.colors, 0, 248), 0);
}

TEST_F(FormModelTest, RecolourAllReachesTheLastCell) {
  // A flag change alone leaves the cell's stored colour as it was; the recolouring pass brings it
  // up to date.
  p.form.flag(131, 247) = CellFlags::Protected;
  form_recolour_all(p.form, p.config.colors);
  EXPECT_EQ(p.form.cell(131, 247).colour, attr(COLOR_EDIT_PROTECTED_BG, COLOR_EDIT_TEXT));
  EXPECT_EQ(p.form.cell(0, 0).colour, attr(COLOR_MAIN_BG, COLOR_EDIT_TEXT));
}

TEST(CellFlagsTest, FontsAndStatusText) {
  for (int font = 0; font < FONT_COUNT; ++font) EXPECT_EQ(font_of_flags(FONT_FLAGS[font]), font);
  // Font 8 is 0x85, so bit 7 belongs to the font code and 0x05 without it matches no font.
  EXPECT_EQ(font_of_flags(0x05), -1);
  uint8_t f = flags_with_font(0x70, 8);
  EXPECT_EQ(f, 0xF5);
  EXPECT_EQ(flags_with_font(f, 3), 0x71);
  // The font occupies bits 0 to 2 and bit 7. Font 0 clears those and keeps bit 3, so 0x7F becomes
  // 0x78.
  EXPECT_EQ(flags_with_font(0x7F, 0), 0x78);

  // A letter is upper case when its bit is set. 0x45 is 0x40 + 0x04 + 0x01, giving P and the
  // digits 3 and 1; digit 4 stands for bit 7, as 0xF7 shows.
  EXPECT_EQ(cell_attr_text(0x45), "Pub1.3.");
  EXPECT_EQ(cell_attr_text(0x00), "pub....");
  EXPECT_EQ(cell_attr_text(0xF7), "PUB1234");
}

TEST(PrintDefaultsTest, ApplySetsOptionsFromLetters) {
  struct Case {
    const char* letters;
    bool draft, clear, multiple, six, eight, lines, small, dark;
  };
  // six_lpi also comes out true when neither the 6 nor the 8 is present, as the row of dots shows.
  const Case cases[] = {
      {"...6....", false, false, false, true, false, false, false, false},
      {"........", false, false, false, true, false, false, false, false},
      {"DCM.8LSV", true, true, true, false, true, true, true, true},
      {"..M6....", false, false, true, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    PrintDefaults d = PrintDefaults::defaults();
    for (int i = 0; i < 8; ++i) d.letters[i] = c.letters[i];
    d.copies = 3;
    d.lines_per_page = 88;
    d.orientation = 'L';
    d.font = 7;
    PrintOptions o;
    // These start out opposite to the first case's result, so an option the call left alone would
    // be noticed.
    o.draft = o.very_dark = o.eight_lpi = true;
    o.six_lpi = false;
    print_options_from_defaults(o, d, false);
    EXPECT_EQ(o.draft, c.draft) << c.letters;
    EXPECT_EQ(o.clear_overlay, c.clear) << c.letters;
    EXPECT_EQ(o.multiple, c.multiple) << c.letters;
    EXPECT_EQ(o.six_lpi, c.six) << c.letters;
    EXPECT_EQ(o.eight_lpi, c.eight) << c.letters;
    EXPECT_EQ(o.lines_adjusted, c.lines) << c.letters;
    EXPECT_EQ(o.small_text, c.small) << c.letters;
    EXPECT_EQ(o.very_dark, c.dark) << c.letters;
    EXPECT_EQ(o.copies, 3);
    EXPECT_EQ(o.lines_per_page, 88);
    EXPECT_EQ(o.orientation, 'L');
    EXPECT_EQ(o.font_number, 7);
  }
  std::array<uint8_t, 20> bytes{'D', '.', 'M', '6', '.', '.', '.', '.', 0, 0, 4, 60, 'P', 9, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(PrintDefaults::from_bytes(bytes.data()).to_bytes(), bytes);
}

// The 'q' goes in before the run. A form reset keeps characters, so the blank found afterwards
// shows that start-up clears the cell storage as well.
TEST(FormStartup, TheProgramStartsWithAnEmptyForm) {
  test::HeadlessProgram h;
  h.p().form.cell(0, 0).ch = 'q';
  h.keys("Esc");
  h.run();
  EXPECT_EQ(h.p().form.cell(0, 0).ch, ' ');
  EXPECT_EQ(h.p().form.settings.lines, 64);
}

}  // namespace
}  // namespace qlwn
