// The alignment dot: a dot printed without moving the paper, so that the
// user can line up a preprinted form.
#pragma once

namespace qlwn {

struct Program;

// Prints the dot (after a successful ready check) and waits for a key.
void print_alignment_dot(Program& p);

}  // namespace qlwn
