// The full-screen editor of master and completed forms: it shows the form in
// memory in a scrolling window between a title line and a status line, types
// into unprotected cells, moves and scrolls, and turns every other key and
// every editor menu item into one command that it dispatches.
#pragma once

namespace qlwn {

struct Program;

// Runs the editor on the form in memory until the user leaves it.
void editor_run(Program& p);

// Whether all four corner cells of the form hold codes of 127 or above.
bool form_has_border(const Program& p);

}  // namespace qlwn
