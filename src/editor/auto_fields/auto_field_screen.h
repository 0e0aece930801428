// Bringing the colours of cells an auto field command wrote up to date.
#pragma once

namespace qlwn {

struct Program;

// Recolours `length` cells of a line from `column` on (as far as the planes go).
void recolour_field_cells(Program& p, int line, int column, int length);

}  // namespace qlwn
