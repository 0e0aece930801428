// Joining runs of same-colour rectangles must cover exactly the area it was
// given: touching or overlapping rectangles of one row (or one column)
// become one; rectangles apart, or of another height or width, stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "print/pdf/rect_runs.h"

namespace qlwn {
namespace {

using Rects = std::vector<PaintRect>;

Rects sorted(Rects r) {
  std::sort(r.begin(), r.end(), [](const PaintRect& a, const PaintRect& b) {
    return std::tie(a.y, a.x, a.h, a.w) < std::tie(b.y, b.x, b.h, b.w);
  });
  return r;
}

TEST(RectRunsTest, JoinsTouchingRunsOnly) {
  struct Case {
    const char* name;
    Rects before, after;
  } cases[] = {
      {"empty", {}, {}},
      {"one", {{1, 2, 3, 4}}, {{1, 2, 3, 4}}},
      {"row of arms", {{0, 5, 1, 1}, {1, 5, 1, 1}, {2, 5, 1, 1}}, {{0, 5, 3, 1}}},
      {"row out of order", {{2, 5, 1, 1}, {0, 5, 1, 1}, {1, 5, 1, 1}}, {{0, 5, 3, 1}}},
      {"overlap and containment", {{0, 0, 4, 1}, {3, 0, 2, 1}, {1, 0, 1, 1}}, {{0, 0, 5, 1}}},
      {"gap keeps two", {{0, 0, 1, 1}, {1.5, 0, 1, 1}}, {{0, 0, 1, 1}, {1.5, 0, 1, 1}}},
      {"other height keeps two", {{0, 0, 1, 1}, {1, 0, 1, 2}}, {{0, 0, 1, 1}, {1, 0, 1, 2}}},
      {"other line keeps two", {{0, 0, 1, 1}, {1, 1, 1, 1}}, {{0, 0, 1, 1}, {1, 1, 1, 1}}},
      {"column of arms", {{3, 0, 1, 2}, {3, 2, 1, 2}, {3, 4, 1, 2}}, {{3, 0, 1, 6}}},
      {"column of other widths", {{3, 0, 1, 2}, {3, 2, 2, 2}}, {{3, 0, 1, 2}, {3, 2, 2, 2}}},
      // Cell edges computed as left + column * width and as the previous
      // edge plus the width differ in the last bits.
      {"edges a rounding apart", {{0.1, 0, 0.2, 1}, {0.1 + 0.2 + 1e-12, 0, 0.2, 1}}, {{0.1, 0, 0.4 + 1e-12, 1}}},
      {"rows then columns", {{0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}, {{0, 0, 2, 2}}},
  };
  for (const Case& c : cases) {
    Rects rects = c.before;
    join_rect_runs(rects);
    rects = sorted(rects);
    Rects want = sorted(c.after);
    ASSERT_EQ(rects.size(), want.size()) << c.name;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(rects[i].x, want[i].x, 1e-9) << c.name;
      EXPECT_NEAR(rects[i].y, want[i].y, 1e-9) << c.name;
      EXPECT_NEAR(rects[i].w, want[i].w, 1e-9) << c.name;
      EXPECT_NEAR(rects[i].h, want[i].h, 1e-9) << c.name;
    }
  }
}

}  // namespace
}  // namespace qlwn
