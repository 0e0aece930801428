#pragma once

namespace qlwn {
struct Program;

constexpr int MAIN_MENU_START = 100;  // "Manual" highlighted, no drop-down
constexpr int MAIN_MENU_QUIT = 801;   // Quit / Exit-DOS

// The main menu loop: shows the main menu and runs each chosen command's
// flow until the user quits; the menu reopens on the last command.
void run_main_menu(Program& p);

// Runs one main menu command to completion; unknown codes beep.
void main_menu_dispatch(Program& p, int code);
}  // namespace qlwn
