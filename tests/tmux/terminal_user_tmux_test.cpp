// A new user on real terminals (tmux): text typed faster than a frame, a
// paste into a dialog, quitting with an edited form, a C locale, a terminal
// of 80x24 and a larger one, and the conventional --help and --version.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// Create / TypeName up to the name field, cleared.
bool open_create_dialog(TmuxSession& t) {
  if (!t.wait_until([&] { return test::shows_main_menu(t); })) return false;
  t.send_keys("c");
  if (!t.wait_for("Type the name of a new master form")) return false;
  t.send_keys("t");
  if (!t.wait_for("Master form to create: NewForm.FRM")) return false;
  t.send_keys("C-Home");
  return t.wait_until([&] { return t.text().find("NewForm.FRM") == std::string::npos; });
}

// From the name field to the editor on a form of 10 lines by 60 columns.
bool create_form_named(TmuxSession& t, const std::string& name) {
  if (!test::type_text(t, name)) return false;
  t.send_keys("Enter");
  if (!t.wait_for("Number of lines in form (2-132)?")) return false;
  t.send_keys("C-Home");
  if (!test::type_text(t, "10")) return false;
  t.send_keys("Enter");
  if (!t.wait_for("Number of columns per line(8-248)?")) return false;
  t.send_keys("C-Home");
  if (!test::type_text(t, "60")) return false;
  t.send_keys("Enter");
  return t.wait_for("Size: 10Lx60C");
}

TEST(TerminalUser, TextTypedInOneBurstArrivesWhole) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-burst");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(open_create_dialog(t)) << t.text();
  // Into a dialog field: the whole word at once.
  t.send_text("Address");
  ASSERT_TRUE(t.wait_for("Master form to create: Address")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("create: Address") == std::string::npos; }));
  ASSERT_TRUE(create_form_named(t, "burst")) << t.text();
  // Into the form.
  t.send_text("Address L11 total");
  ASSERT_TRUE(t.wait_for("Address L11 total")) << t.text();
}

TEST(TerminalUser, PasteIntoADialogIsTakenAtOnce) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-paste");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(open_create_dialog(t)) << t.text();
  std::string text;
  for (int i = 0; i < 200; ++i) text += static_cast<char>('a' + i % 26);
  t.tmux({"set-buffer", "--", text});
  auto start = std::chrono::steady_clock::now();
  t.tmux({"paste-buffer", "-p"});
  t.send_keys("End");
  t.send_keys("BSpace");
  // The field keeps its first 12 characters; the keys behind the paste are
  // taken once all 200 pasted ones are.
  ASSERT_TRUE(t.wait_for("Master form to create: abcdefghijk\u25AC", 5000)) << t.text();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 1000) << "200 pasted characters took " << ms << " ms";
}

TEST(TerminalUser, QuitWithAnEditedFormAsksFirst) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-quit");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(open_create_dialog(t)) << t.text();
  ASSERT_TRUE(create_form_named(t, "quit")) << t.text();
  ASSERT_TRUE(test::type_text(t, "Total"));
  // Leave the editor without saving, then Exit-DOS.
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Do you want to save this form now?")) << t.text();
  t.send_keys("n");
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  // Esc closes the Create drop-down, Esc again opens Quit.
  for (int i = 0; i < 3 && t.text().find("Exit-DOS") == std::string::npos; ++i) test::press_alone(t, "Escape", "");
  ASSERT_TRUE(t.wait_for("Exit-DOS")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Do you want to save this form now?")) << t.text();
  // R stays, back on Exit-DOS; asked again, Y saves through the save dialog
  // and quits.
  t.send_keys("r");
  ASSERT_TRUE(t.wait_until([&] {
    std::string text = t.text();
    return text.find("save this form now?") == std::string::npos && text.find("Exit-DOS") != std::string::npos;
  })) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Do you want to save this form now?")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
  // Description, directory, name: Enter on each (typed ahead, none lost).
  t.send_keys("Enter Enter Enter");
  ASSERT_TRUE(t.wait_for("QLWN-EXIT=0")) << t.text();
  EXPECT_TRUE(std::ifstream(dir.file("QUIT.FRM")).good());
}

// The bytes the program wrote to its pane, recorded by tmux.
std::string recorded_output(TmuxSession& t, const std::string& file) { return test::file_bytes(file); }

TEST(TerminalUser, CLocaleDrawsWithTheLineDrawingSet) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-c-locale");
  std::string out = dir.file("output");
  // The pane is recorded from the start: the program waits a moment first.
  TmuxSession t("sleep 0.5; " + test::qlwn_command(), dir.path, 80, 25, {"LC_ALL=C", "LANG=C"});
  ASSERT_TRUE(t.started());
  t.tmux({"pipe-pane", "-o", "cat > " + test::shell_quote(out)});
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  std::string bytes = recorded_output(t, out);
  ASSERT_FALSE(bytes.empty());
  for (size_t i = 0; i < bytes.size(); ++i)
    ASSERT_LT(static_cast<unsigned char>(bytes[i]), 0x80) << "a byte above 127 at " << i;
  EXPECT_NE(bytes.find("\x1b(0"), std::string::npos);
  // The frames are characters of the line-drawing set (capture-pane gives
  // them as the set's letters: l and k corners, q lines, x sides).
  std::string text = t.text();
  EXPECT_NE(text.find("qqqqqqqqq> Quillon v2.5 <qqqq"), std::string::npos) << text;
  EXPECT_NE(text.find("x    Manual   Create"), std::string::npos) << text;
  EXPECT_TRUE(test::quit_from_main_menu(t));
}

TEST(TerminalUser, TerminalOf80x24ShowsRows1To24) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-24");
  TmuxSession t(test::qlwn_command(), dir.path, 80, 24);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for("Help for highlighted menu item")) << t.text();
  std::vector<std::string> lines = t.lines();
  ASSERT_EQ(lines.size(), 24u);
  // Screen row 24 (the help line of the menu) is the pane's last row.
  EXPECT_NE(lines[22].find("On-Line manual."), std::string::npos) << t.text();
  EXPECT_EQ(t.text().find("Quillon needs a terminal"), std::string::npos);
  EXPECT_TRUE(test::quit_from_main_menu(t));
}

TEST(TerminalUser, SmallerTerminalDropsKeysTypedAtTheNotice) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-small");
  TmuxSession t(test::qlwn_command(), dir.path, 79, 24);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for("at least 80 columns by 24 lines.")) << t.text();
  EXPECT_TRUE(t.wait_for("This one is 79x24."));
  // Esc, Esc, Enter would leave the program if they ran blind.
  t.send_keys("Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  t.send_keys("Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  t.send_keys("Enter");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  t.resize(80, 25);
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  EXPECT_EQ(t.text().find("QLWN-EXIT"), std::string::npos);
  EXPECT_TRUE(test::quit_from_main_menu(t));
}

TEST(TerminalUser, LargerTerminalShowsTheScreenCentred) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-large");
  TmuxSession t(test::qlwn_command(), dir.path, 100, 31);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  // Row 0 of the screen on pane row 3, column 0 on pane column 10.
  auto [row, col] = test::find_on_pane(t, "Quillon v2.5");
  EXPECT_EQ(row, 3) << t.text();
  EXPECT_EQ(col, 10 + 34) << t.text();
  // The surround is cleared in the main background colour.
  auto cells = t.cells();
  ASSERT_GE(cells.size(), 31u);
  // (Rows of blanks alone come back from tmux without their colours.)
  EXPECT_EQ(cells[3][0].bg, cells[15][50].bg);
  EXPECT_EQ(cells[20][5].bg, cells[15][50].bg);
  EXPECT_NE(cells[15][50].bg, -1);
  EXPECT_TRUE(test::quit_from_main_menu(t));
}

TEST(TerminalUser, HelpAndVersionPrintAndExit) {
  int status = -1;
  std::string help = test::run_program({test::qlwn_binary(), "--help"}, &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(help.find("Usage: qlwn"), std::string::npos) << help;
  std::string version = test::run_program({test::qlwn_binary(), "--version"}, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(version, "qlwn (Quillon) 2.5\n");
}

}  // namespace
}  // namespace qlwn
