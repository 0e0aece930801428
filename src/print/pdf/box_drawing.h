// The line-drawing characters 179 to 218 as joined vector lines. Each
// character has up to four arms (up, down, left, right), single or double;
// an arm reaches the cell's edge so that neighbouring cells join, and where
// arms meet, double lines form proper corners and junctions. The result is
// three lists of rectangles painted in this order: the bands of double lines
// in ink, the gaps between their two lines in paper colour, then the single
// lines in ink. A cell's rectangles stay inside the cell, so the lists of
// many cells can be painted together.
#pragma once

#include <cstdint>
#include <vector>

namespace qlwn {

struct PaintRect {
  double x, y, w, h;
};

struct BoxDrawingRects {
  std::vector<PaintRect> bands;  // ink
  std::vector<PaintRect> gaps;   // paper
  std::vector<PaintRect> lines;  // ink
  void clear() {
    bands.clear();
    gaps.clear();
    lines.clear();
  }
};

// Whether a character is one of the line-drawing characters 179 to 218.
bool is_box_drawing(uint8_t ch);

// Appends the rectangles of `ch` in the cell at (x, y) of size w x h, with
// lines `thickness` thick and the two lines of a double line `spacing` apart
// (centre to centre). Nothing for other characters.
void box_drawing_rects(uint8_t ch, double x, double y, double w, double h, double thickness, double spacing,
                       BoxDrawingRects& out);

}  // namespace qlwn
