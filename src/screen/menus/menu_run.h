// The menu engine: shows a menu table's bar, drop-down and help windows and
// returns the chosen menu command code.
#pragma once

namespace qlwn {
struct Ui;
struct MenuTable;

// Runs the menu starting on `start_code` (bar item start_code / 100; when
// start_code % 100 is not 0 that item's drop-down is open on that item).
// Returns the chosen code, or 0 when Esc ends a menu whose escape letter is
// Esc itself.
int menu_run(Ui& ui, int start_code, const MenuTable& table);

}  // namespace qlwn
