// The editor's command table: every editor key and every editor menu item
// either runs its own command or beeps; none reaches another command.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editor/commands/command_table.h"
#include "editor/editor_menu_items.h"
#include "editor/key_dispatch.h"
#include "editor_fixture.h"
#include "platform/key_codes.h"
#include "screen/menus/menu_table.h"

namespace qlwn {
namespace {

using namespace keys;

// Every item of the editor menu and the key of its command (0: the item is
// its own command: the Manual pages, MainMenu, ResumeEd).
// clang-format off
const std::map<int, int> MENU_KEYS = {
    {101, 0}, {102, 0}, {103, 0}, {104, 0}, {105, 0}, {106, 0}, {107, 0},
    {201, alt('S')}, {202, alt('E')}, {203, alt('M')}, {204, alt('C')}, {205, alt('D')},
    {206, alt('H')}, {207, alt('V')}, {208, ctrl('A')}, {209, ctrl('B')}, {210, ctrl('E')},
    {301, ctrl('S')}, {302, ctrl('W')}, {303, ctrl('R')},
    {401, F2}, {402, F3}, {403, F4}, {404, F9}, {405, alt('N')}, {406, alt('W')},
    {407, ctrl('Y')}, {408, CTRL_ENTER}, {409, alt('F')}, {410, alt('R')}, {411, alt('T')},
    {501, alt('B')}, {502, alt('U')}, {503, alt('O')},
    {601, F5}, {602, F6}, {603, F7}, {604, F8}, {605, alt('G')}, {606, alt('P')},
    {607, ctrl('L')}, {608, alt('K')}, {609, alt('L')}, {610, alt('Y')},
    {701, ctrl('P')}, {702, alt('I')}, {703, ctrl('Z')}, {704, ctrl('F')}, {705, ctrl('N')},
    {706, ctrl('D')}, {707, ctrl('T')}, {708, ctrl('U')}, {709, ctrl('V')}, {710, ALT_MINUS},
    {801, alt('X')}, {802, 0}, {803, 0},
};
// clang-format on

// Every key the editor gives a meaning besides typing (Esc and F10 open the
// menu before the table is asked), and Ctrl+C, which has none.
std::vector<int> editor_keys() {
  std::vector<int> k = {RIGHT,     LEFT,     UP,        DOWN,      HOME,      END,        PGUP,     PGDN,
                        CTRL_HOME, CTRL_END, CTRL_PGUP, CTRL_PGDN, CTRL_LEFT, CTRL_RIGHT, TAB,      SHIFT_TAB,
                        ENTER,     INS,      DEL,       ctrl('G'), BACKSPACE, alt('1'),   alt('2'), alt('3'),
                        alt('4'),  alt('A'), alt('Z'),  alt('J'),  alt('Q'),  ctrl('K'),  ctrl('C')};
  for (int n = 1; n <= 10; ++n) {
    k.push_back(alt_fkey(n));
    k.push_back(ctrl_fkey(n));
  }
  for (const auto& [code, key] : MENU_KEYS)
    if (key) k.push_back(key);
  return k;
}

TEST(CommandTable, KeysAndMenuCodesAreUniqueAndTheMenuItemsExist) {
  MenuTable menu;
  build_editor_menu(menu);
  std::set<int> keys_seen, codes_seen;
  for (const EditorCommand& c : editor_commands()) {
    EXPECT_NE(c.run, nullptr);
    EXPECT_TRUE(c.key || c.menu_code) << "a row reached by nothing";
    if (c.key) {
      EXPECT_TRUE(keys_seen.insert(c.key).second) << "key 0x" << std::hex << c.key << " twice";
    }
    if (c.menu_code) {
      EXPECT_TRUE(codes_seen.insert(c.menu_code).second) << "menu code " << c.menu_code << " twice";
      EXPECT_TRUE(menu_has_item(menu, c.menu_code)) << c.menu_code;
    }
  }
  // The menu shows exactly the items of the list above.
  for (int bar = 1; bar <= MENU_MAX_BAR; ++bar)
    for (int item = 1; item <= MENU_MAX_SUB; ++item) {
      int code = bar * 100 + item;
      EXPECT_EQ(menu_has_item(menu, code), MENU_KEYS.count(code) == 1) << code;
    }
}

TEST(CommandTable, EveryMenuItemAndItsKeyFindTheSameRow) {
  for (const auto& [code, key] : MENU_KEYS) {
    const EditorCommand* by_code = command_for_menu_code(code);
    const EditorCommand* by_key = command_for_key(key);
    if (by_code) {
      EXPECT_EQ(by_code->key, key) << code;
    }
    if (key) {
      EXPECT_EQ(by_code, by_key) << code << " and its key find different rows";
    }
  }
  for (int key : editor_keys()) {
    const EditorCommand* c = command_for_key(key);
    if (c) {
      EXPECT_EQ(c->key, key);
    }
  }
  EXPECT_EQ(command_for_key(0), nullptr);
  EXPECT_EQ(command_for_menu_code(0), nullptr);
}

using CommandGaps = test::EditorFixture;

// A key without a row goes to typing: it beeps, moves right, and neither
// changes a cell nor opens a window (such as Print Setup).
TEST_F(CommandGaps, KeysWithoutACommandBeepAndOpenNothing) {
  make_form(20, 80);
  for (int key : editor_keys()) {
    if (command_for_key(key)) continue;
    p.form.view = EditorView{};
    int bells_before = bells();
    h.platform.push_key(key);
    h.run_until_keys_end([&] { editor_run(p); });
    EXPECT_EQ(bells() - bells_before, 1) << "key 0x" << std::hex << key;
    EXPECT_EQ(column(), 1) << "key 0x" << std::hex << key;
    EXPECT_TRUE(p.screen.live_windows.empty()) << "key 0x" << std::hex << key << " opened\n" << h.dump();
    EXPECT_EQ(text(0, 0, 80), std::string(80, ' '));
  }
}

// A menu item without a row beeps and opens nothing; codes that are no item
// (a bar item, Escape's 0) resume editing quietly.
TEST_F(CommandGaps, MenuItemsWithoutACommandBeep) {
  build_editor_menu(p.menus.editor_menu);
  make_form(20, 80);
  for (const auto& [code, key] : MENU_KEYS) {
    if (command_for_menu_code(code)) continue;
    int bells_before = bells();
    bool returned = h.run_until_keys_end([&] { dispatch_menu_code(p, code); });
    EXPECT_TRUE(returned) << code << " waited for a key";
    EXPECT_EQ(bells() - bells_before, 1) << code;
    EXPECT_TRUE(p.screen.live_windows.empty()) << code;
  }
  for (int code : {0, 100, 800, 212, 904}) {
    int bells_before = bells();
    EXPECT_EQ(dispatch_menu_code(p, code), EditorNext::Continue);
    EXPECT_EQ(bells(), bells_before) << code;
  }
}

}  // namespace
}  // namespace qlwn
