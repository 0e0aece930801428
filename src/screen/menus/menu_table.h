// A pull-down menu: a bar of top-level items with a drop-down list under each,
// every item with its one-line help. Chosen items are reported as menu
// command codes: bar item number * 100 + drop-down item number, both from 1.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

namespace qlwn {

constexpr int MENU_MAX_BAR = 12;
constexpr int MENU_MAX_SUB = 12;
constexpr int MENU_SLOTS = 14;  // room for drop-down data of 14 bar items

constexpr int MENU_ID_MAIN = 1;
constexpr int MENU_ID_EDITOR = 2;

struct MenuTable {
  int id = 0;             // MENU_ID_MAIN or MENU_ID_EDITOR (chooses the help context)
  std::string title;      // shown centred on the bar's top frame
  int escape_letter = 0;  // what Esc stands for on the bar; 27 makes Esc end the menu with 0
  int slot_width = 8;     // bar labels are this wide; each bar item takes one more column
  std::array<int, MENU_SLOTS> drop_widths{};
  int top_count = 0;
  std::array<int, MENU_SLOTS> sub_counts{};
  std::array<std::string, MENU_MAX_BAR> bar_labels;
  std::array<std::array<std::string, MENU_MAX_SUB>, MENU_SLOTS> sub_labels;
  std::array<std::string, MENU_MAX_BAR> bar_help;
  std::array<std::array<std::string, MENU_MAX_SUB>, MENU_SLOTS> sub_help;
};

// The program's two menus, built at start-up (the main menu's contents in
// shell/main_menu_items, the editor menu's in editor/editor_menu_items).
struct MenuTables {
  MenuTable main_menu;
  MenuTable editor_menu;
};

// One row of a menu's contents: code n * 100 for bar item n, n * 100 + r for
// item r of its drop-down.
struct MenuEntry {
  int code;
  const char* label;
  const char* help;
};

// Sets the labels and help lines of the entries; codes outside the table's
// room are skipped.
void menu_fill(MenuTable& t, std::initializer_list<MenuEntry> entries);

// Whether the code is a drop-down item the menu shows (its bar item and
// item number within the counts).
bool menu_has_item(const MenuTable& t, int code);

}  // namespace qlwn
