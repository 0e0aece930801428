#include "print/pdf/rect_runs.h"

#include <algorithm>
#include <cmath>

namespace qlwn {

namespace {

constexpr double EDGE_TOLERANCE = 1e-6;

bool same(double a, double b) { return std::fabs(a - b) <= EDGE_TOLERANCE; }

// One pass along one axis. `Across` names the rectangle's position and size
// across the runs (y and h for rows), `Along` those along them.
template <double PaintRect::*Across, double PaintRect::*AcrossSize, double PaintRect::*Along,
          double PaintRect::*AlongSize>
void join_along(std::vector<PaintRect>& rects) {
  if (rects.size() < 2) return;
  std::sort(rects.begin(), rects.end(), [](const PaintRect& a, const PaintRect& b) {
    // Exact order (a strict weak ordering); the tolerance only joins.
    if (a.*Across != b.*Across) return a.*Across < b.*Across;
    if (a.*AcrossSize != b.*AcrossSize) return a.*AcrossSize < b.*AcrossSize;
    return a.*Along < b.*Along;
  });
  size_t kept = 0;
  for (size_t i = 1; i < rects.size(); ++i) {
    PaintRect& run = rects[kept];
    const PaintRect& next = rects[i];
    double run_end = run.*Along + run.*AlongSize;
    if (same(run.*Across, next.*Across) && same(run.*AcrossSize, next.*AcrossSize) &&
        next.*Along <= run_end + EDGE_TOLERANCE) {
      run.*AlongSize = std::max(run_end, next.*Along + next.*AlongSize) - run.*Along;
    } else {
      rects[++kept] = next;
    }
  }
  rects.resize(kept + 1);
}

// Rectangles arrive cell by cell along each line, so most runs are
// neighbours already: joining those first leaves the sorts little to do.
void join_neighbours(std::vector<PaintRect>& rects) {
  if (rects.size() < 2) return;
  size_t kept = 0;
  for (size_t i = 1; i < rects.size(); ++i) {
    PaintRect& run = rects[kept];
    const PaintRect& next = rects[i];
    if (same(run.y, next.y) && same(run.h, next.h) && same(run.x + run.w, next.x)) {
      run.w = next.x + next.w - run.x;
    } else {
      rects[++kept] = next;
    }
  }
  rects.resize(kept + 1);
}

}  // namespace

void join_rect_runs(std::vector<PaintRect>& rects) {
  join_neighbours(rects);
  join_along<&PaintRect::y, &PaintRect::h, &PaintRect::x, &PaintRect::w>(rects);
  join_along<&PaintRect::x, &PaintRect::w, &PaintRect::y, &PaintRect::h>(rects);
}

}  // namespace qlwn
