// Joins rectangles painted in one colour into fewer, larger ones. A row of
// "═" cells gives two arms a cell, each a rectangle of its own; as one run
// they are one rectangle, which keeps the page's drawing short (a full
// page of boxes shrinks from thousands of rectangles to a few hundred)
// while covering exactly the same area.
#pragma once

#include <vector>

#include "print/pdf/box_drawing.h"

namespace qlwn {

// Replaces `rects` by the same area in fewer rectangles: rectangles of the
// same height on the same line that touch or overlap become one, then
// rectangles of the same width in the same column that touch or overlap.
// Edges closer than a millionth of a point count as the same.
void join_rect_runs(std::vector<PaintRect>& rects);

}  // namespace qlwn
