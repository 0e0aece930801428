/*
 * Checks where the start and end marks of a block settle when they are set in different orders, by
 * running key sequences over a three-line picture and comparing the braces.
 */
#include <gtest/gtest.h>

#include "editor/blocks/block_marks.h"
#include "editor_fixture.h"
#include "support/editor_scenario.h"

namespace qlwn {
namespace {

using test::EditorCase;
using test::EditorScenario;
using test::run_editor_case;

TEST(BlockMarks, CornersInEveryOrder) {
  const test::Picture text = {"@abcdef", "ghijkl", "mnopqr"};
  // clang-format off
  const EditorCase cases[] = {
      {"start then end below right", text, "Right Alt+S Down Down Right Right Alt+E",
       {"a{bcdef", "ghijkl", "mno@p}qr"}},
      {"end then start above left", text, "Down Down Right Right Right Alt+E Up Up Left Left Alt+S",
       {"a{@bcdef", "ghijkl", "mnop}qr"}},
      {"end above left of the start: one cell at the end", text,
       "Down Down Right Right Alt+S Up Up Left Alt+E", {"a{@b}cdef", "ghijkl", "mnopqr"}},
      {"end below but left of the start", text, "Right Right Right Alt+S Down Down Left Left Alt+E",
       {"abcdef", "ghijkl", "m{@n}opqr"}},
      {"end above but right of the start", text, "Down Down Alt+S Up Up Right Right Alt+E",
       {"ab{@c}def", "ghijkl", "mnopqr"}},
      {"hide keeps the marks, show brings them back", text, "Alt+S Right Down Alt+E Alt+H",
       {"abcdef", "ghijkl", "mnopqr"}},
      {"show after hide", text, "Alt+S Right Down Alt+E Alt+H Alt+V", {"{abcdef", "gh}ijkl", "mnopqr"}},
  };
  // clang-format on
  for (const EditorCase& c : cases) EXPECT_TRUE(run_editor_case(EditorScenario{}, c));
}

}  // namespace
}  // namespace qlwn
