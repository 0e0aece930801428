// The cell work of the line-drawing commands over the form: two-press
// lines, box outlines, ruled grids and the Clear Forms Overlay grid. Every
// write skips protected cells and cells outside the form, and gives the
// written cell the flag byte 0; colours are left to the caller.
#pragma once

#include <cstdint>

#include "editor/blocks/block_rect.h"
#include "forms/cell_pos.h"
#include "forms/form_model.h"

namespace qlwn {

// Whether (line, column) lies inside the form's current size.
bool cell_in_form(const Form& f, int line, int column);

// Writes ch with flag byte 0 unless the cell is protected or outside the
// form; returns whether it wrote.
bool graphics_put(Form& f, int line, int column, uint8_t ch);

// What one press of F5 or F6 did.
enum class LinePress {
  Anchored,  // first press: the anchor was set
  Drawn,     // second press: the line was written
  Diagonal,  // second press off the anchor's line and column: nothing written
};

// One press of a two-press line key at `at`: the first sets the anchor; the
// second clears it and writes `vertical` along a shared column (the same
// cell included), else `horizontal` along a shared line.
LinePress two_press_line(Form& f, LineAnchor& anchor, CellPos at, uint8_t horizontal, uint8_t vertical);

// Corners first, then the top and bottom edges, then the sides; later
// writes win, so a one-line box reads └──┘ and a one-column box ┐│┘.
void box_outline(Form& f, const LinePalette& palette, const BlockRect& r);

// A ruled grid over the rectangle with the form's palette: a rule line every
// `v` lines and a rule column every `h` columns, counted from the rectangle's
// top-left cell; every other inner cell becomes a blank.
void grid_fill(Form& f, const BlockRect& r, int v, int h);

// The Clear Forms Overlay grid over the whole form: dots, "+" every tenth
// line and column, and rulers of digits along line 0 and column 0.
void cfo_grid_fill(Form& f);

}  // namespace qlwn
