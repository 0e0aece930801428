// Printing every form tagged in the directory list, each with the print
// options stored in it.
#pragma once

namespace qlwn {

struct Program;

// The number of tagged forms in the directory list.
int count_tagged_forms(const Program& p);

// Asks for confirmation, then reads and prints each tagged form in list
// order. A form that is missing is reported and skipped, one that cannot be
// read is skipped; a failed decryption, Abandon at the printer check or an
// abandoned print ends the whole batch.
void print_tagged_forms(Program& p);

}  // namespace qlwn
