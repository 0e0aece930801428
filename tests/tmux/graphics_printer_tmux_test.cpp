// A new user on a real terminal (tmux, 80x25) installs the Epson bit-image
// printer (type 1), draws a small box in a new form and prints it to a file
// (QLWN_LPT1): the box comes out as bit-image bands. Then the user installs
// the LaserJet soft-font printer (type E) with a font file in the directory
// and prints the same form: the font is downloaded first.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// Install / Printer / Use a pre-defined type, then Retain: the type is
// saved and used at once.
// Starts with no drop-down open and ends with the Install drop-down open.
void install_printer_type(TmuxSession& t, const std::string& type, const std::string& config_file,
                          const std::string& name) {
  t.send_keys("i");
  ASSERT_TRUE(t.wait_for("Retain")) << t.text();
  t.send_keys("p");
  ASSERT_TRUE(t.wait_for("Press your selection (U, M, C, S, L, or E)?")) << t.text();
  t.send_keys("u");
  ASSERT_TRUE(t.wait_for("Use Pre-Defined Printer Type")) << t.text();
  t.send_keys(type);
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Use Pre-Defined Printer Type") == std::string::npos; }));
  ASSERT_TRUE(t.wait_for("Press your selection (U, M, C, S, L, or E)?")) << t.text();
  t.send_keys("e");
  ASSERT_TRUE(t.wait_for("Save Configuration File")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Help for highlighted menu item"));
  t.send_keys("r");
  ASSERT_TRUE(t.wait_for("Config file? QLWN.CNF")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  ASSERT_NE(test::file_bytes(config_file).find(name), std::string::npos);
}

// Ctrl+P, P in the editor; waits until the sink holds `expected`.
void print_from_editor(TmuxSession& t, const std::string& printer_name, const std::string& sink,
                       const std::string& expected) {
  t.send_keys("C-p");
  ASSERT_TRUE(t.wait_for("Default printer is " + printer_name + ".")) << t.text();
  t.send_keys("p");
  ASSERT_TRUE(t.wait_until([&] { return test::file_bytes(sink).find(expected) != std::string::npos; }, 20000))
      << ::testing::PrintToString(test::file_bytes(sink));
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Printing Form") == std::string::npos; }, 20000)) << t.text();
}

TEST(GraphicsPrinterOnTerminal, BoxPrintsAsBandsThenLaserJetDownloadsItsFont) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-graphics");
  const std::string sink = dir.file("printer.out");
  // A font 0 file as a font package would name it, in lower case.
  std::ofstream(dir.file("fnt00n6n.sfp"), std::ios::binary) << "<soft font 0>";
  TmuxSession t(test::qlwn_command(), dir.path, 80, 25, {"QLWN_LPT1=" + sink});
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  install_printer_type(t, "1", dir.file("QLWN.CNF"), "Epson Bit Image Graphics");

  // Create / TypeName: a form of 3 lines by 20 columns with a small box.
  ASSERT_TRUE(test::press_alone(t, "Escape", "Install"));
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "box"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form (2-132)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "3"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line(8-248)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "20"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Size: 3Lx20C")) << t.text();
  t.send_text("\u250C\u2500\u2510 Box");  // ┌─┐ Box (a repeated key would count as held down)
  ASSERT_TRUE(t.wait_for("\u250C\u2500\u2510 Box")) << t.text();

  // The first line's text pass leaves blanks for the box; the bands follow
  // with their single-density header for 20 columns of 6 dots (ESC K 78 00)
  // and the upper band of ┌ (00 00 1F 10 10 10).
  const std::string band = std::string("\x1BK\x78", 3) + '\0' + std::string("\0\0\x1F\x10\x10\x10", 6);
  print_from_editor(t, "Epson Bit Image Graphics", sink, "    Box" + std::string(13, ' ') + "\r");
  std::string epson = test::file_bytes(sink);
  EXPECT_NE(epson.find(band), std::string::npos) << ::testing::PrintToString(epson);

  // The form saved; type E installed; the form opened again by name.
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
  ASSERT_TRUE(test::type_text(t, "Box"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(t.wait_for("ResumeEd")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
  install_printer_type(t, "e", dir.file("QLWN.CNF"), "HP LaserJet Soft Font Macros");
  ASSERT_TRUE(test::press_alone(t, "Escape", "Install"));
  t.send_keys("e");
  ASSERT_TRUE(t.wait_for("Select a master form (FRM) to edit")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Type Master Form (FRM) Name")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "box"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Size: 3Lx20C")) << t.text();

  // The font is downloaded with its ID before the page; the page ends with
  // Form Exit (form feed) and Printer Exit (reset).
  // clang-format off
  print_from_editor(t, "HP LaserJet Soft Font Macros", sink, "\x0C\x1B" "E");
  // clang-format on
  std::string laser = test::file_bytes(sink).substr(epson.size());
  // clang-format off
  EXPECT_EQ(laser.substr(0, 2), "\x1B" "E");
  // clang-format on
  EXPECT_NE(laser.find("\x1B*c00D<soft font 0>\x1B*c4F"), std::string::npos) << ::testing::PrintToString(laser);
  // Pass 1 prints the box characters themselves (font 0 holds them).
  EXPECT_NE(laser.find("\xDA\xC4\xBF Box"), std::string::npos) << ::testing::PrintToString(laser);

  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("n");
  ASSERT_TRUE(t.wait_for("ResumeEdit")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Edit an existing master form (FRM)."));
  EXPECT_TRUE(test::quit_from_main_menu(t)) << t.text();
}

}  // namespace
}  // namespace qlwn
