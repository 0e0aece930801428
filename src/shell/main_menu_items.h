// The main menu's contents: its bar, drop-down labels and help lines, and the
// "Resume" items that appear once a form is in memory.
#pragma once

namespace qlwn {

struct MenuTable;

// Builds the main menu with the counts it starts with (the "Resume" items
// hidden). Rebuilding puts those counts back.
void build_main_menu(MenuTable& t);

// The main menu bar items whose drop-down ends with a "Resume" item.
constexpr int MAIN_BAR_CREATE = 2;
constexpr int MAIN_BAR_EDIT = 3;
constexpr int MAIN_BAR_FILLOUT = 4;
constexpr int MAIN_BAR_REVISE = 5;
// Shows the "Resume" item of one of those bar items (raises its count).
void show_resume_item(MenuTable& main_menu, int bar_item);

}  // namespace qlwn
