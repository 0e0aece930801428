// A new user on a real terminal (tmux, 80x25) records a keyboard macro that
// walks the main menu into a dialog, writes it to the macro file under
// Shift+F3, and replays it in the next run of the program.
#include <gtest/gtest.h>

#include <string>

#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

const char* const CREATE_DIALOG = "Create a New Master Form (FRM)";

TEST(MacroOnTerminal, RecordWriteAndReplayInTheNextRun) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-macro");
  {
    TmuxSession t(test::qlwn_command(), dir.path);
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

    // Alt+= opens the Macro Menu; R starts recording.
    t.send_keys("M-=");
    ASSERT_TRUE(t.wait_for("Your selection (RWSCNE)?")) << t.text();
    t.send_keys("r");
    ASSERT_TRUE(t.wait_for("Starting to record keystrokes for macro.")) << t.text();

    // Recorded: Create, TypeName, which opens the Create dialog.
    t.send_keys("c");
    ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
    t.send_keys("t");
    ASSERT_TRUE(t.wait_for(CREATE_DIALOG)) << t.text();

    // Alt+= stops recording and opens the menu again; W writes the macro.
    t.send_keys("M-=");
    ASSERT_TRUE(t.wait_for("No further keystrokes will be recorded!")) << t.text();
    ASSERT_TRUE(t.wait_for("Your selection (RWSCNE)?")) << t.text();
    t.send_keys("w");
    ASSERT_TRUE(t.wait_for("Press the key to attach the macro to?")) << t.text();
    // The key list fits its window: each line whole on its own row.
    EXPECT_NE(t.text().find("(Two keys)     Ctrl+O then:  0-9, Alt0-9, A-Z, AltA-Z, AltF1-F10, CtrlF1-F10"),
              std::string::npos)
        << t.text();
    t.send_keys("3");
    ASSERT_TRUE(t.wait_for("Press the key to attach the macro to?  Shift+F3")) << t.text();
    ASSERT_TRUE(test::type_text(t, "New form"));
    t.send_keys("Enter");
    ASSERT_TRUE(t.wait_until([&] { return t.text().find("Write Macro Information") == std::string::npos; }));
    ASSERT_TRUE(t.wait_for("Your selection (RWSCNE)?")) << t.text();
    EXPECT_EQ(test::file_bytes(dir.file("QLWN.MAC")).size(), 2060u);

    // E leaves the Macro Menu: the Create dialog is still there.
    t.send_keys("e");
    ASSERT_TRUE(t.wait_until([&] { return t.text().find("Macro Menu") == std::string::npos; }));
    ASSERT_TRUE(t.wait_for(CREATE_DIALOG)) << t.text();
    ASSERT_TRUE(test::press_alone(t, "Escape", "Type the name of a new master form"));
    ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
    ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();
  }

  // The next run: Shift+F3 plays the macro, which opens the dialog.
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  EXPECT_EQ(t.text().find(CREATE_DIALOG), std::string::npos);
  t.send_keys("S-F3");
  ASSERT_TRUE(t.wait_for(CREATE_DIALOG)) << t.text();
  EXPECT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
  // The macro is over: the dialog now takes the user's own keys.
  ASSERT_TRUE(test::press_alone(t, "Escape", "Type the name of a new master form"));
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
  ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();
}

}  // namespace
}  // namespace qlwn
