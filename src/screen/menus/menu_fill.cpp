/*
 * Files menu rows into the table by their codes and tests a code against the counts of items
 * shown; filling leaves those counts alone.
 */
#include "screen/menus/menu_table.h"

namespace qlwn {

void menu_fill(MenuTable& t, std::initializer_list<MenuEntry> entries) {
  for (const MenuEntry& e : entries) {
    // Code 310 becomes bar 2 and item 10, stored at index 9.
    int bar = e.code / 100 - 1, item = e.code % 100;
    if (bar < 0 || bar >= MENU_MAX_BAR || item > MENU_MAX_SUB) continue;
    if (item == 0) {
      t.bar_labels[bar] = e.label;
      t.bar_help[bar] = e.help;
    } else {
      t.sub_labels[bar][item - 1] = e.label;
      t.sub_help[bar][item - 1] = e.help;
    }
  }
}

bool menu_has_item(const MenuTable& t, int code) {
  int bar = code / 100, item = code % 100;
  return bar >= 1 && bar <= t.top_count && item >= 1 && item <= t.sub_counts[bar - 1];
}

}  // namespace qlwn
