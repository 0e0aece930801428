/*
 * Checks that view_follow scrolls a view just enough to hold a given form position, and that first
 * line plus line offset, like first column plus column offset, gives that position again.
 */
#include <gtest/gtest.h>

#include "editor/view_follow.h"

namespace qlwn {
namespace {

TEST(ViewFollow, KeepsThePositionInView) {
  struct Case {
    const char* what;
    FormView before;
    int lines, cols, line, col;
    int first_line, first_col, line_offset, col_offset;
  };
  const Case cases[] = {
      {"inside: offsets only", {5, 3, 21, 78}, 64, 100, 10, 20, 5, 3, 5, 17},
      {"below the view", {0, 0, 21, 78}, 64, 80, 40, 0, 29, 0, 11, 0},
      {"near the end clamps", {0, 0, 21, 78}, 64, 80, 63, 0, 43, 0, 20, 0},
      {"above the view clamps at 0", {30, 0, 21, 78}, 64, 80, 2, 0, 0, 0, 2, 0},
      {"right of the view", {0, 0, 21, 78}, 132, 248, 0, 200, 0, 161, 0, 39},
      {"far right clamps", {0, 0, 21, 78}, 132, 248, 0, 247, 0, 170, 0, 77},
      {"column outside clamps the line too", {50, 0, 21, 78}, 64, 248, 60, 100, 43, 61, 17, 39},
  };
  for (const Case& c : cases) {
    FormView v = c.before;
    view_follow(v, c.lines, c.cols, c.line, c.col);
    EXPECT_EQ(v.first_line, c.first_line) << c.what;
    EXPECT_EQ(v.first_col, c.first_col) << c.what;
    EXPECT_EQ(v.line_offset, c.line_offset) << c.what;
    EXPECT_EQ(v.col_offset, c.col_offset) << c.what;
  }
}

}  // namespace
}  // namespace qlwn
