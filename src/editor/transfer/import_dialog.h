// The "Import Text into Form" dialog: reads a text file into the form at the
// cursor or into the marked block.
#pragma once

namespace qlwn {
struct Program;

void text_import(Program& p);

}  // namespace qlwn
