// Editor scenarios as table rows: a form picture before (text, cursor and
// block marks, flags; see form_scenario.h), keys in the key-script notation
// of the headless platform, the picture after. Each case runs the real editor
// on a fresh program:
//
//   const EditorCase cases[] = {
//       {"copy one line down", {"{ab}", "@"}, "Alt+C", {"ab", "{ab}"}},
//   };
//   for (const EditorCase& c : cases) EXPECT_TRUE(run_editor_case(EditorScenario{}, c));
//
// The cursor after is the '@' of `after` (omit it and the cursor is not
// compared); the block marks after are its '{' and '}'.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/form_scenario.h"

namespace qlwn {
struct Program;
}

namespace qlwn::test {

// The form and settings every case of a table starts from.
struct EditorScenario {
  int lines = 20;
  int columns = 40;
  int type = FORM_MASTER;
  int message_level = 0;  // 0: destructive commands do not ask
  // Anything else to set before the keys run (configuration, auto fields).
  std::function<void(Program&)> setup = {};
};

struct EditorCase {
  std::string name;
  Picture before;
  std::string keys;
  Picture after;
  Picture before_flags = {};
  Picture after_flags = {};  // empty: flags not compared
  int bells = -1;            // -1: not compared
};

// Runs the case; on a difference the result says which case and shows the
// expected and the actual pictures.
::testing::AssertionResult run_editor_case(const EditorScenario& scenario, const EditorCase& c);

}  // namespace qlwn::test
