// A macro recorded in one run of the whole program and replayed in the next:
// it walks the main menu into a dialog.
#include <gtest/gtest.h>

#include <filesystem>

#include "macros/macro_file.h"
#include "platform/key_codes.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

TEST(MacroScenario, RecordWalkingTheMainMenuIntoADialogAndReplayItNextRun) {
  std::string dir = test::make_temp_dir("macrorun");
  std::string file = dir + "/T.MAC";
  const std::vector<std::string> args = {"/m=" + file};

  test::HeadlessProgram first;
  // Macro Menu, Record; Edit / TypeName; stop; Write under Shift+F3; Exit.
  first.keys("Alt+= \"R\" Right Right Down Down Enter Alt+= \"W\" \"3\" \"Open by name\" Enter \"E\"");
  EXPECT_FALSE(first.run(args));
  std::vector<MacroRecord> records;
  ASSERT_TRUE(macro_file_read(file, records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].description, "Open by name");
  EXPECT_EQ(records[0].key, keys::shift_fkey(3));
  // The five menu keys; neither Alt+= nor the Macro Menu's answers.
  EXPECT_EQ(records[0].count, 5);

  test::HeadlessProgram second;
  second.keys("Shift+F3");
  EXPECT_FALSE(second.run(args));
  EXPECT_TRUE(second.shows("Type Master Form (FRM) Name")) << second.dump();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qlwn
