// Inc&Print: n sequentially numbered copies of one master form. Before each
// copy the master is read again and filled out, which advances its auto
// number and writes the new number back into the master file.
#pragma once

namespace qlwn {

struct Program;

// Asks how many copies, lets the user pick the master and choose the print
// options once, then prints the copies. Escape at any question ends it
// without printing; a number that cannot be advanced ends it before the
// copy that would repeat it.
void print_sequential_copies(Program& p);

}  // namespace qlwn
