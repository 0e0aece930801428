// The editor menu's contents: its bar, drop-down labels and help lines. What
// each item does comes from the editor's command table.
#pragma once

namespace qlwn {

struct MenuTable;

void build_editor_menu(MenuTable& t);

}  // namespace qlwn
