// A pull-down menu: a bar of top-level items with a drop-down list under each,
// every item with its one-line help. Chosen items are reported as menu
// command codes: bar item number * 100 + drop-down item number, both from 1.
#pragma once

#include <array>
#include <string>

namespace qlwn {

constexpr int MENU_MAX_BAR = 12;
constexpr int MENU_MAX_SUB = 12;
constexpr int MENU_SLOTS = 14;  // room for drop-down data of 14 bar items

constexpr int MENU_ID_MAIN = 1;
constexpr int MENU_ID_EDITOR = 2;

struct MenuTable {
  int id = 0;                   // MENU_ID_MAIN or MENU_ID_EDITOR (chooses the help context)
  std::string title;            // shown centred on the bar's top frame
  int escape_letter = 0;        // what Esc stands for on the bar; 27 makes Esc end the menu with 0
  int slot_width = 8;           // bar labels are this wide; each bar item takes one more column
  std::array<int, MENU_SLOTS> drop_widths{};
  int top_count = 0;
  std::array<int, MENU_SLOTS> sub_counts{};
  std::array<std::string, MENU_MAX_BAR> bar_labels;
  std::array<std::array<std::string, MENU_MAX_SUB>, MENU_SLOTS> sub_labels;
  std::array<std::string, MENU_MAX_BAR> bar_help;
  std::array<std::array<std::string, MENU_MAX_SUB>, MENU_SLOTS> sub_help;
};

// The program's two menus, built at start-up.
struct MenuTables {
  MenuTable main_menu;
  MenuTable editor_menu;
};

// Builds the main menu with the counts it starts with (the "Resume" items
// hidden). Rebuilding puts those counts back.
void build_main_menu(MenuTable& t);
void build_editor_menu(MenuTable& t);

// The main menu bar items whose drop-down ends with a "Resume" item.
constexpr int MAIN_BAR_CREATE = 2;
constexpr int MAIN_BAR_EDIT = 3;
constexpr int MAIN_BAR_FILLOUT = 4;
constexpr int MAIN_BAR_REVISE = 5;
// Shows the "Resume" item of one of those bar items (raises its count).
void show_resume_item(MenuTable& main_menu, int bar_item);

}  // namespace qlwn
