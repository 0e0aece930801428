#include "print/drivers/laserjet_driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>

#include "print/drivers/laserjet_commands.h"
#include "print/drivers/laserjet_files.h"
#include "print_fixture.h"

namespace qlwn {
namespace {

using namespace std::string_literals;
using test::PrintFixture;
using test::set_seq;

// Runs a test in its sink's directory, where the driver looks for its files.
struct InDirectory {
  explicit InDirectory(const std::string& dir) {
    EXPECT_NE(::getcwd(old, sizeof old), nullptr);
    EXPECT_EQ(::chdir(dir.c_str()), 0);
  }
  ~InDirectory() { EXPECT_EQ(::chdir(old), 0); }
  char old[PATH_MAX];
};

void write_file(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// ESC & a ddd R ESC & a ddd C
std::string at(int line, int column) {
  char text[32];
  std::snprintf(text, sizeof text, "\x1B&a%03dR\x1B&a%03dC", line, column);
  return text;
}
const std::string FONT0 = "\x1B(00X";

TEST(LaserJet, FormWithoutFontOrMacroFiles) {
  PrintFixture f('E');
  InDirectory in(f.dir);
  std::string pass1 = "ABCDEFGH\r\n12345678";
  std::string blanks(8, ' ');
  std::string pass2 = FONT0 + at(0, 0) + blanks + "\r\n" + FONT0 + at(1, 0) + blanks;
  std::string pass3 = FONT0 + at(0, 0) + pass2 + FONT0 + at(0, 0);
  // clang-format off
  std::string expected = "\x1B" "E"s +                               // Printer Init (no Form Init)
                         "\x1B&l0O" + "\x1B&l1X" + FONT0 + at(0, 0) +  // portrait, 1 copy, font 0
                         pass1 + at(0, 0) + pass2 + at(0, 0) + pass3 +  // passes 1 to 3
                         at(0, 0) +                                    // pass 4: no macros
                         "\x0C" "\x1B" "E";                            // Form Exit, Printer Exit
  // clang-format on
  std::string out = f.print();
  EXPECT_EQ(out.size(), 244u);
  EXPECT_EQ(out, expected);
}

TEST(LaserJet, DownloadsFontZeroWithItsMotionValues) {
  // Found in any letter case; the HMI value is trimmed and sent with every
  // selection of the font.
  for (std::string name : {"Fnt00N6N.SFP", "fnt00n6n.sfp"}) {
    PrintFixture f('E');
    InDirectory in(f.dir);
    write_file(f.dir + "/" + name, "<font0>");
    write_file(f.dir + "/Fnt00N6N.HMP", " 10.5 \r\nmore");
    std::string out = f.print();
    // clang-format off
    EXPECT_EQ(out.substr(0, 2 + 6 + 7 + 5), "\x1B" "E" "\x1B*c00D" "<font0>" "\x1B*c4F") << name;
    // clang-format on
    EXPECT_NE(out.find("\x1B&l1X\x1B(00X\x1B&k10.5H" + at(0, 0)), std::string::npos) << name;
    EXPECT_EQ(out.find("\x1B&l"s, out.find("\x1B&k")), std::string::npos) << "no VMI without its file";
  }
}

TEST(LaserJet, PrintMacroAtItsCell) {
  PrintFixture f('E');
  InDirectory in(f.dir);
  write_file(f.dir + "/Macro01P.HPM", "<macro1>");
  f.h.p().form.cell(0, 3).ch = 0xE0;  // α at line 1, column 4
  std::string out = f.print();
  // clang-format off
  EXPECT_EQ(out.substr(0, 10), "\x1B" "E" "<macro1>");
  // clang-format on
  // Pass 1 prints a blank for it; pass 4 goes there and calls macro 01.
  EXPECT_NE(out.find("ABC EFGH\r\n"), std::string::npos);
  std::string call = "\x1B&f0S\x1B&f01Y\x1B&f3X\x1B&f1S";
  EXPECT_NE(out.find(at(0, 0) + at(0, 3) + call + "\x0C"), std::string::npos);
  // Under Clear Forms Overlay a protected one is gone to but not called.
  PrintFixture g('E');
  InDirectory in_g(g.dir);
  g.h.p().form.cell(0, 3).ch = 0xE0;
  g.h.p().form.flag(0, 3) = CellFlags::Protected;
  g.options().clear_overlay = true;
  std::string clear = g.print();
  EXPECT_NE(clear.find(at(0, 0) + at(0, 3) + "\x0C"), std::string::npos);
}

TEST(LaserJet, CopiesAboveNinetyNine) {
  PrintFixture f('E');
  InDirectory in(f.dir);
  f.options().copies = 150;
  EXPECT_NE(f.print().find("\x1B&l99X"), std::string::npos);
  // The window still reports 150: a key stops the print at the abandon
  // question, with the window behind it.
  PrintFixture g('E');
  InDirectory in_g(g.dir);
  g.options().copies = 150;
  g.h.platform.press('x');
  g.print();
  EXPECT_TRUE(g.h.shows("Number of copies is 150.")) << g.h.dump();
  EXPECT_TRUE(g.h.shows("Abandon printing?"));
}

TEST(LaserJet, FontsPerCellAndPasses) {
  PrintFixture f('E');
  InDirectory in(f.dir);
  write_file(f.dir + "/Fnt01N6N.SFP", "<f1>");
  Form& form = f.h.p().form;
  form.flag(0, 1) = CellFlags::Attr1;                     // font 1: pass 2
  form.flag(0, 2) = CellFlags::Attr1 | CellFlags::Attr2;  // font 10: never printed
  form.flag(1, 0) = CellFlags::Bold;                      // shading in pass 3
  std::string out = f.print();
  // Pass 1 leaves the font 1 and font 10 cells blank.
  EXPECT_NE(out.find("A  DEFGH\r\n12345678"), std::string::npos);
  // Pass 2: font 1 selected at its cell, font 10 switched to without a
  // selection (it is never loaded) and printed blank.
  std::string pass2_line0 = FONT0 + at(0, 0) + " " + FONT0 + at(0, 1) + "\x1B(01X" + "B" + FONT0 + at(0, 2) + " " +
                            FONT0 + at(0, 3) + "     ";
  EXPECT_NE(out.find(pass2_line0), std::string::npos);
  // Pass 3: the bold cell shades with ░.
  EXPECT_NE(out.find(FONT0 + at(1, 0) + "\xB0       "), std::string::npos);
  EXPECT_NE(out.find("\x1B*c01D<f1>\x1B*c4F"), std::string::npos);
}

TEST(LaserJet, AbandonStillSendsFormAndPrinterExit) {
  PrintFixture f('E');
  InDirectory in(f.dir);
  f.h.platform.press('x');
  f.h.keys("y");
  bool abandoned = false;
  f.h.run_until_keys_end([&] { abandoned = print_form(f.h.p()); });
  EXPECT_TRUE(abandoned);
  // clang-format off
  EXPECT_EQ(test::file_text(f.sink), "\x1B" "E" "\x0C" "\x1B" "E");
  // clang-format on
}

TEST(LaserJet, AFailedWriteAsksInsteadOfFailingSilently) {
  PrintFixture f('E');
  InDirectory in(f.dir);
  f.h.p().printer.targets[0] = f.dir + "/missing/LPT1.PRN";
  f.h.keys("A");
  bool abandoned = false;
  f.h.run_until_keys_end([&] { abandoned = print_form(f.h.p()); });
  EXPECT_TRUE(abandoned);
  EXPECT_GE(f.h.platform.bell_count(), 1);
}

TEST(LaserJet, AFifoNamedLikeAFontIsNotRead) {
  PrintFixture f('E');
  InDirectory in(f.dir);
  ASSERT_EQ(::mkfifo((f.dir + "/Fnt00N6N.SFP").c_str(), 0600), 0);
  std::string out = f.print();  // would hang if the FIFO were opened for reading
  EXPECT_EQ(out.find("\x1B*c00D"), std::string::npos);
}

TEST(LaserJet, FileNames) {
  PrintOptions o;
  EXPECT_EQ(font_file_name(1, o, false), "Fnt01N6N.SFP");
  EXPECT_EQ(macro_file_name(1, false), "Macro01P.HPM");
  EXPECT_EQ(macro_file_name(15, true), "Macro15L.HPM");
  o.small_text = o.very_dark = true;
  o.six_lpi = false;
  o.eight_lpi = true;
  std::string font3 = font_file_name(3, o, true);
  EXPECT_EQ(font3, "Fnt03S8V.SFL");
  EXPECT_EQ(motion_file_name(font3, "HM", true), "Fnt03S8V.HML");
  EXPECT_EQ(motion_file_name(font3, "VM", true), "Fnt03S8V.VML");
  EXPECT_EQ(motion_file_name(font_file_name(0, PrintOptions{}, false), "VM", false), "Fnt00N6N.VMP");
}

TEST(LaserJet, LandscapeLoadsTheLandscapeFiles) {
  PrintFixture f('E');
  InDirectory in(f.dir);
  write_file(f.dir + "/Fnt00N6N.SFL", "<L>");
  write_file(f.dir + "/Fnt00N6N.SFP", "<P>");
  f.options().orientation = 'L';
  std::string out = f.print();
  EXPECT_NE(out.find("\x1B*c00D<L>"), std::string::npos);
  EXPECT_NE(out.find("\x1B&l1O"), std::string::npos);
}

TEST(LaserJet, CellFontTable) {
  const struct {
    uint8_t flags;
    int font;
  } cases[] = {
      {0, 0},
      {CellFlags::Attr1, 1},
      {CellFlags::Attr2, 2},
      {CellFlags::Attr3, 3},
      {CellFlags::Attr4, 4},
      {CellFlags::Attr1 | CellFlags::Attr4, 5},
      {CellFlags::Attr2 | CellFlags::Attr4, 6},
      {CellFlags::Attr3 | CellFlags::Attr4, 7},
      {CellFlags::Attr1 | CellFlags::Attr3 | CellFlags::Attr4, 8},
      {CellFlags::Attr2 | CellFlags::Attr3 | CellFlags::Attr4, 9},
      {CellFlags::Attr1 | CellFlags::Attr2, 10},
      {CellFlags::Attr1 | CellFlags::Attr3, 11},
      {CellFlags::Attr2 | CellFlags::Attr3, 12},
      {CellFlags::Attr1 | CellFlags::Attr2 | CellFlags::Attr3, 13},
      {CellFlags::Attr1 | CellFlags::Attr2 | CellFlags::Attr4, 14},
      {CellFlags::Attr1 | CellFlags::Attr2 | CellFlags::Attr3 | CellFlags::Attr4, 15},
      {CellFlags::Bold | CellFlags::Underline | CellFlags::Protected, 0},
  };
  for (const auto& k : cases) EXPECT_EQ(cell_font_of_flags(k.flags), k.font) << int(k.flags);
}

}  // namespace
}  // namespace qlwn
