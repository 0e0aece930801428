#include "print/pdf/box_drawing.h"

namespace qlwn {

namespace {

constexpr uint8_t FIRST_BOX = 179;
constexpr uint8_t LAST_BOX = 218;

// The arms of 179 to 218: up, down, left, right; 0 none, 1 single, 2 double.
constexpr const char* ARMS[LAST_BOX - FIRST_BOX + 1] = {
    "1100", "1110", "1120", "2210", "0210", "0120", "2220", "2200", "0220", "2020",  // 179-188 │┤╡╢╖╕╣║╗╝
    "2010", "1020", "0110", "1001", "1011", "0111", "1101", "0011", "1111", "1102",  // 189-198 ╜╛┐└┴┬├─┼╞
    "2201", "2002", "0202", "2022", "0222", "2202", "0022", "2222", "1022", "2011",  // 199-208 ╟╚╔╩╦╠═╬╧╨
    "0122", "0211", "2001", "1002", "0102", "0201", "2211", "1122", "1010", "0101",  // 209-218 ╤╥╙╘╒╓╫╪┘┌
};

enum Arm { UP, DOWN, LEFT, RIGHT };

constexpr Arm opposite(Arm a) { return a == UP ? DOWN : a == DOWN ? UP : a == LEFT ? RIGHT : LEFT; }

struct Cell {
  double x, y, w, h, cx, cy;
};

// The rectangle of an arm that starts `start` from the centre (negative:
// behind the centre) and runs to the cell's edge, `half` to either side of
// the arm's axis line through the centre.
PaintRect arm_rect(const Cell& c, Arm a, double start, double half) {
  switch (a) {
    case RIGHT: return {c.cx + start, c.cy - half, c.x + c.w - (c.cx + start), 2 * half};
    case LEFT: return {c.x, c.cy - half, c.cx - start - c.x, 2 * half};
    case DOWN: return {c.cx - half, c.cy + start, 2 * half, c.y + c.h - (c.cy + start)};
    case UP: return {c.cx - half, c.y, 2 * half, c.cy - start - c.y};
  }
  return {};
}

}  // namespace

bool is_box_drawing(uint8_t ch) { return ch >= FIRST_BOX && ch <= LAST_BOX; }

void box_drawing_rects(uint8_t ch, double x, double y, double w, double h, double thickness, double spacing,
                       BoxDrawingRects& out) {
  if (!is_box_drawing(ch)) return;
  const char* arms = ARMS[ch - FIRST_BOX];
  int weight[4];
  for (int a = 0; a < 4; ++a) weight[a] = arms[a] - '0';
  const Cell c{x, y, w, h, x + w / 2, y + h / 2};
  const double t2 = thickness / 2;
  const double g = spacing / 2;  // centre of each line of a double line
  const double outer = g + t2, inner = g - t2;

  auto perpendicular = [&](Arm a, int& doubles, int& any) {
    Arm p1 = (a == UP || a == DOWN) ? LEFT : UP;
    Arm p2 = opposite(p1);
    doubles = (weight[p1] == 2) + (weight[p2] == 2);
    any = (weight[p1] != 0) + (weight[p2] != 0);
  };

  // Double arms: the band covering both lines, and the gap between them.
  // Against a perpendicular double line the band starts at its outer edge
  // and the gap at its inner edge, which makes corners and junctions;
  // against a single line both start at that line.
  for (int i = 0; i < 4; ++i) {
    Arm a = static_cast<Arm>(i);
    if (weight[a] != 2) continue;
    int doubles, any;
    perpendicular(a, doubles, any);
    out.bands.push_back(arm_rect(c, a, doubles ? -outer : any ? -t2 : 0.0, outer));
    out.gaps.push_back(arm_rect(c, a, doubles ? -inner : any ? t2 : 0.0, inner));
  }
  // Single arms: through the centre when the opposite arm is there; else
  // against a double line crossing the cell they stop at its near line, and
  // at a double-line corner they reach its far line.
  for (int i = 0; i < 4; ++i) {
    Arm a = static_cast<Arm>(i);
    if (weight[a] != 1) continue;
    int doubles, any;
    perpendicular(a, doubles, any);
    double start = -t2;
    if (!weight[opposite(a)] && doubles == 2)
      start = inner;
    else if (!weight[opposite(a)] && doubles == 1)
      start = -outer;
    out.lines.push_back(arm_rect(c, a, start, t2));
  }
}

}  // namespace qlwn
