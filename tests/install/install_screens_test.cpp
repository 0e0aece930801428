#include "install/install_screens.h"

#include <gtest/gtest.h>

#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct InstallScreensTest : ::testing::Test {
  test::HeadlessProgram h;
  void SetUp() override { set_default_configuration(h.p()); }
  Configuration& install() { return h.p().install_config; }
};

TEST_F(InstallScreensTest, ColourRangesAreChecked) {
  // Down to the main background (index 1): 9 is out of range; then to the
  // main text (index 5): 9 is accepted.
  h.keys("Down \"9\" Enter Down Down Down \"9\" Del Enter Esc");
  EXPECT_TRUE(h.run_until_keys_end([&] { install_colors(h.p()); }));
  EXPECT_EQ(install().colors[COLOR_MAIN_BG], 0);
  EXPECT_EQ(install().colors[COLOR_MAIN_TEXT], 9);
  EXPECT_EQ(h.platform.bell_count(), 1);
  EXPECT_EQ(h.p().config.colors[COLOR_MAIN_TEXT], 14);  // the active copy is untouched
}

TEST_F(InstallScreensTest, ColourFieldLoopWrapsAtBothEnds) {
  // Up from the first field lands on the block background (index 11).
  h.keys("Up \"2\" Enter \"5\" Enter Esc");
  EXPECT_TRUE(h.run_until_keys_end([&] { install_colors(h.p()); }));
  EXPECT_EQ(install().colors[COLOR_EDIT_BLOCK_BG], 2);
  EXPECT_EQ(install().colors[COLOR_BORDER_TEXT], 5);  // Enter after the last went to the first
}

TEST_F(InstallScreensTest, SampleShowsTheEditedColours) {
  h.keys("Down \"5\" #4");
  h.run_until_keys_end([&] { install_colors(h.p()); });
  EXPECT_TRUE(h.shows("Installed Colors Will Look Like This"));
  // "This is the main text color on the main background color" is on row 4.
  EXPECT_NE(h.row(4).find("This is the main text color on the main background color"), std::string::npos);
  EXPECT_EQ(h.attr(4, 2), 5 << 4 | 14);
}

TEST_F(InstallScreensTest, MiscOptionsFieldsAndWrapping) {
  h.keys("Up \"w\" Down \"  my/Forms \" Enter \"x\" Enter Enter \"2\" Enter \"n\" Enter \"y\" Esc");
  EXPECT_TRUE(h.run_until_keys_end([&] { install_misc_options(h.p()); }));
  EXPECT_EQ(install().enter_mode, 'W');
  EXPECT_EQ(install().frm_directory, "my/Forms");  // trimmed, case kept
  EXPECT_EQ(install().fof_directory, "x");
  EXPECT_EQ(install().message_level, 2);
  EXPECT_EQ(install().sound, 'N');
  EXPECT_EQ(h.p().config.enter_mode, 'D');
}

TEST_F(InstallScreensTest, SortOptionsStoreUpperCase) {
  h.keys("\"d\" Enter \"b\" Enter");
  h.run_until_keys_end([&] { install_sort_options(h.p()); });
  EXPECT_EQ(install().sort_field, 'D');
  EXPECT_EQ(install().sort_direction, 'B');
  EXPECT_TRUE(h.shows("Default field (N,L,C,D,A,F)? D          Default direction (F or B)? B"));
}

}  // namespace
}  // namespace qlwn
