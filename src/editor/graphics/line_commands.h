// The line-drawing commands of the editor: two-press lines, the form border,
// the box and the grid on the marked block, the Clear Forms Overlay grid,
// the palette choice and the patch. Each asks what it must, draws through
// the cell work of line_cells and junction_patch, and recolours the form.
#pragma once

namespace qlwn {

struct Program;

void draw_line(Program& p);       // F5
void erase_line(Program& p);      // F6
void draw_border(Program& p);     // F7
void erase_border(Program& p);    // F8
void draw_box(Program& p);        // Ctrl+B
void draw_grid(Program& p);       // Alt+K
void cfo_grid(Program& p);        // Alt+Y
void choose_palette(Program& p);  // Alt+L
void patch_form(Program& p);      // Alt+P

}  // namespace qlwn
