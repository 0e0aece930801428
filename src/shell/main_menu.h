#pragma once

namespace qlwn {
struct Program;
// The main menu loop: shows the main menu and runs each chosen command's
// flow until the user quits.
void run_main_menu(Program& p);
}  // namespace qlwn
