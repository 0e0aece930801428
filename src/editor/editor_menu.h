// The editor's command menu: each item stands for the key of the same
// command, so the menu and the keys share one dispatch.
#pragma once

namespace qlwn {

struct Program;

// The key of an editor menu code; F10 for codes that are no command
// (ResumeEd, Escape, anything unknown). Manual items give 0: the caller
// opens the manual for them.
int editor_menu_key(int code);

// Opens the editor menu on `start_code`, remembers the chosen code and
// returns its key (Manual items open the manual here and give F10).
int editor_menu(Program& p, int start_code);

}  // namespace qlwn
