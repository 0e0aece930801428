/*
 * Checks each cell against the planes before recolouring it, so a length may run past their edge.
 */
#include "editor/auto_fields/auto_field_screen.h"

#include "forms/form_model.h"
#include "shell/program.h"

namespace qlwn {

void recolour_field_cells(Program& p, int line, int column, int length) {
  for (int i = 0; i < length; ++i)
    if (cell_in_planes(line, column + i)) cell_recolour(p.form, p.config.colors, line, column + i);
}

}  // namespace qlwn
