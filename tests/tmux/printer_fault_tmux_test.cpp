// Printers that misbehave, on a real terminal (tmux, 80x25): a printer
// program that writes to its output leaves the screen as it was, and one
// that quits after a few bytes gives a printer error, not a dead program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <string>
#include <vector>

#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// Create / TypeName: a master form of this size with a line of text, in the
// editor.
void create_form(TmuxSession& t, const std::string& lines, const std::string& columns) {
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "noisy"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form (2-132)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, lines));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line(8-248)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, columns));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Size: " + lines + "Lx" + columns + "C")) << t.text();
  ASSERT_TRUE(test::type_text(t, "HELLO PRINTER"));
}

// Whether a process whose command line starts with `command` is running.
bool program_running(const std::string& command) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "cmdline", std::ios::binary);
    std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::replace(line.begin(), line.end(), '\0', ' ');
    if (line.rfind(command, 0) == 0) return true;
  }
  return false;
}

// Leaves the editor without saving and ends the program.
void leave_and_quit(TmuxSession& t) {
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("n");
  ASSERT_TRUE(t.wait_for("ResumeEd")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
  // The form was never saved: quitting asks about it, N leaves.
  ASSERT_TRUE(test::quit_without_saving(t)) << t.text();
}

TEST(PrinterFaults, PrinterProgramOutputNeverReachesTheScreen) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-noisy");
  // tee copies the job to a file and to its output, which must go nowhere.
  const std::string copy = dir.file("copy.out");
  TmuxSession t(test::qlwn_command(), dir.path, 80, 25, {"QLWN_LPT1=|tee " + copy});
  ASSERT_TRUE(t.started());
  create_form(t, "3", "20");
  const std::string before = t.text();
  t.send_keys("C-p");
  ASSERT_TRUE(t.wait_for("Print Setup")) << t.text();
  t.send_keys("p");
  ASSERT_TRUE(t.wait_until([&] { return test::file_bytes(copy).find("HELLO PRINTER") != std::string::npos; }));
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Print Setup") == std::string::npos; })) << t.text();
  // The editor's screen exactly as before the print.
  EXPECT_TRUE(t.wait_until([&] { return t.text() == before; }, 3000)) << t.text();
  // The print ends when the printer program has ended and been waited for;
  // a key pressed before that asks whether to abandon the print (N goes on).
  ASSERT_TRUE(t.wait_until([&] { return !program_running("tee " + copy); }));
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_until([&] {
    return t.text().find("Save Form Option") != std::string::npos ||
           t.text().find("Abandon printing?") != std::string::npos;
  })) << t.text();
  if (t.text().find("Abandon printing?") != std::string::npos) {
    t.send_keys("n");
    ASSERT_TRUE(t.wait_until([&] { return t.text().find("Abandon printing?") == std::string::npos; }));
  } else {
    t.send_keys("r");  // resume editing; leave_and_quit asks again
    ASSERT_TRUE(t.wait_until([&] { return t.text().find("Save Form Option") == std::string::npos; }));
  }
  leave_and_quit(t);
}

TEST(PrinterFaults, PrinterThatQuitsEarlyIsAPrinterError) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-quitter");
  // Takes ten bytes of a job of some hundred kilobytes (five copies of a
  // form of the largest size), then ends.
  TmuxSession t(test::qlwn_command(), dir.path, 80, 25, {"QLWN_LPT1=|head -c 10"});
  ASSERT_TRUE(t.started());
  create_form(t, "132", "248");
  t.send_keys("C-p");
  ASSERT_TRUE(t.wait_for("Print Setup")) << t.text();
  t.send_keys("m");  // Multiple copies
  ASSERT_TRUE(t.wait_for("Print how many copies (1-255)?")) << t.text();
  ASSERT_TRUE(test::type_text(t, "5"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Print how many copies") == std::string::npos; }));
  t.send_keys("p");
  ASSERT_TRUE(t.wait_for("Critical Print Error")) << t.text();
  t.send_keys("a");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Critical Print Error") == std::string::npos; })) << t.text();
  EXPECT_EQ(t.query("#{pane_dead}"), "0");
  leave_and_quit(t);
}

}  // namespace
}  // namespace qlwn
