// The window, dialog and menu library on its own: this program links the
// library and the platform layer only, and gives the library a Ui of its
// own, so it shows the library needs nothing of the program around it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless_platform.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_scope.h"
#include "screen/dialogs/message_box.h"
#include "screen/menus/menu_run.h"
#include "screen/menus/menu_table.h"
#include "screen/ui.h"

namespace qlwn {
namespace {

// Keys straight from the headless keyboard, without queue or macros.
struct KeyboardKeys : KeyInput {
  // The initialiser binds the member s to the parameter of the same name. The screen is held by
  // reference, so it has to outlive this object.
  explicit KeyboardKeys(Screen& s) : s(s) {}
  int next_key() override { return kbd_read(s); }
  bool key_waiting() override { return kbd_peek(s); }
  Screen& s;
};

// A small Ui with its own platform, colours and key source. The order of the members matters: keys
// needs ui.screen, so it comes after ui, and ui is given a reference to keys before that object is
// constructed. Ui's constructor may therefore bind the reference but must not read a key through
// it.
struct LibraryUi {
  HeadlessPlatform platform;
  Configuration colours;
  Ui ui{platform, keys, colours};
  KeyboardKeys keys{ui.screen};

  LibraryUi() {
    colours.colors = DEFAULT_COLOURS_COLOUR;
    scr_init(ui.screen, ui.screen.abs_writer);
    scr_clear(ui.screen);
  }
  std::string row(int r) const {
    std::string text;
    for (int c = 0; c < SCREEN_COLS; ++c) text += static_cast<char>(ui.screen.image.at(r, c).ch);
    return text;
  }
};

TEST(ScreenLibrary, DialogScopeLeavesScreenAndHelpAsFound) {
  LibraryUi t;
  Screen& s = t.ui.screen;
  // Help that differs from the dialog's, so the checks after each pass can tell whether it was put
  // back.
  set_help_context(s, HelpList{5});
  const ScreenImage before = s.image;
  const size_t live_before = s.live_windows.size();

  // A type local to this test, so the catch below takes this exception and lets others through to
  // fail the test.
  struct Abandoned {};
  // The second pass starts from what the first one left, and both are compared with the state
  // saved before the loop.
  for (bool by_exception : {false, true}) {
    try {
      DialogScope dialog(t.ui, HelpList{190, 191}, 7, 19, 16, 60, "Encrypt/Decrypt Form");
      EXPECT_NE(t.row(7).find("Encrypt/Decrypt Form"), std::string::npos);
      EXPECT_EQ(s.context.help_count, 2);
      EXPECT_EQ(s.current, &dialog.window());
      WindowRecord& inner = dialog.open(10, 25, 12, 50, "Inner");
      EXPECT_EQ(s.current, &inner);
      // Leaves with two windows open; unwinding destroys the dialog scope, which has to take down
      // the inner window as well as its own.
      if (by_exception) throw Abandoned{};
    } catch (const Abandoned&) {}
    EXPECT_TRUE(s.image.cells == before.cells) << (by_exception ? "after an exception" : "after a return");
    EXPECT_EQ(s.live_windows.size(), live_before);
    EXPECT_EQ(s.context.help_count, 1);
    EXPECT_EQ(s.context.help_locations[0], 5);
  }
}

TEST(ScreenLibrary, MessageBoxReadsTheUiKeysAndBeepsBySound) {
  for (char sound : {'Y', 'N'}) {
    LibraryUi t;
    t.colours.sound = sound;
    // "x" is refused in both passes. With sound off the refusal is silent, yet the box still goes
    // on to wait for "y".
    t.platform.type("\"x\" \"y\"");
    int answer = message_box(t.ui, 'Y', MSG_CENTRED, 1, HelpList{1}, {"Question", "", "1", "Go on"});
    EXPECT_EQ(answer, 'Y');
    EXPECT_EQ(t.platform.bell_count(), sound == 'Y' ? 1 : 0);
  }
}

TEST(ScreenLibrary, MessageBoxInputSetsTheAbandonFlagOnEscape) {
  LibraryUi t;
  std::string name = "OLD";
  // The typed text is dropped on Esc: the caller's string keeps "OLD", and the flag is set on the
  // Ui itself.
  t.platform.type("\"NEW\" Esc");
  EXPECT_EQ(message_box(t.ui, 's', MSG_CENTRED, 1, 20, name, HelpList{1}, {"Name", "", "1", "Name? "}), keys::ESC);
  EXPECT_EQ(name, "OLD");
  EXPECT_TRUE(t.ui.abandon);
}

TEST(ScreenLibrary, MenuRunsOnTheUiAndColours) {
  LibraryUi t;
  // A table filled by hand. The help texts are left out, and the labels are shorter than their
  // drop-down widths, unlike those of the program's own menus.
  MenuTable table;
  table.id = MENU_ID_MAIN;
  table.escape_letter = keys::ESC;
  table.top_count = 2;
  table.bar_labels = {"File", "Help"};
  table.sub_counts = {2, 1};
  table.drop_widths = {8, 8};
  table.sub_labels[0] = {"Open", "Close"};
  table.sub_labels[1] = {"About"};
  t.platform.type("Down Enter");
  // The start code 101 opens the first drop-down on "Open", Down moves to "Close", and Enter
  // returns 102.
  EXPECT_EQ(menu_run(t.ui, 101, table), 102);
  t.platform.type("Esc");
  // Started on the bar with no drop-down open, so a single Esc ends the menu with 0.
  EXPECT_EQ(menu_run(t.ui, 100, table), 0);
  // The top left cell belongs to the bar while the menu is up, so the clear colour there shows
  // that the bar has been removed.
  EXPECT_EQ(t.ui.screen.image.at(0, 0).attr, t.ui.screen.clear_attr);
}

}  // namespace
}  // namespace qlwn
