// Batch printing on a real terminal, as a new user meets it: a completed
// form with three "^" fields merged with a three-record data file, then two
// master forms tagged in the list and printed together. The printer is the
// default LPT1.PRN in the working directory.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tmux/tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// Create / TypeName with the size dialog's defaults, the lines typed one
// below the other, then Alt+X, Y and the save dialog's three fields.
void create_master(TmuxSession& t, const std::string& name, const std::vector<std::string>& lines) {
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("TypeName")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Master form to create:")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, name)) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("F10->Editor Menu")) << t.text();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      t.send_keys("Enter");
      ASSERT_TRUE(t.wait_for("Line:  " + std::to_string(i + 1) + "  Column:  1")) << t.text();
    }
    ASSERT_TRUE(test::type_text(t, lines[i])) << t.text();
  }
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("What is your choice (Y/N/R)?")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
  ASSERT_TRUE(test::press(t, "Enter"));  // description
  ASSERT_TRUE(test::press(t, "Enter"));  // directory
  t.send_keys("Enter");                  // name: saved
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM).")) << t.text();
}

TEST(BatchPrintOnTerminal, MergeADataFileThenPrintTwoTaggedForms) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-batch");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  // A master with three labels, filled out; a "^" typed after each label
  // in the completed form, which is saved as LETTER.FOF.
  ASSERT_NO_FATAL_FAILURE(create_master(t, "letter", {"Name:", "City:", "Code:"}));
  t.send_keys("f");
  ASSERT_TRUE(t.wait_for("Select the master form to complete")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form (FRM) to edit: LETTER.FRM")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Line:  1  Column:  6")) << t.text();
  for (int line = 1; line <= 3; ++line) {
    ASSERT_TRUE(test::type_text(t, "^")) << t.text();
    if (line < 3) {
      ASSERT_TRUE(test::press(t, "Down"));
    }
  }
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Completed Form (FOF)")) << t.text();
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(t.wait_for("Completed form name: YourForm.FOF")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "letter"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("ResumeEdit")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Fill out/complete an existing master form")) << t.text();

  // The data file, three records of three lines.
  {
    std::ofstream data(dir.file("ASCII.TXT"), std::ios::binary);
    data << "Ann Lee\nParis\nA-101\nBob Ray\nRome\nB-202\nCy Dunn\nOslo\nC-303\n";
  }

  // Print / DataBaseMg: the intro, Y, the offered data file, the scan, the
  // completed form directory and the list, the field scan.
  t.send_keys("p");
  ASSERT_TRUE(t.wait_for("DataBaseMg")) << t.text();
  t.send_keys("d");
  ASSERT_TRUE(t.wait_for("Press any key to start the database merge.")) << t.text();
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(t.wait_for("Have you filled out a form with ^s to mark the fields (Y/N)?")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("ASCII.TXT")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Database appears good!  Counted 9 lines/fields.")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("FOF directory?")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("LETTER.FOF")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Found 3 fields.")) << t.text();
  EXPECT_TRUE(t.wait_for("Database contains 3 records.  Seems correct.  Even number of records.")) << t.text();
  t.send_keys("Enter");
  EXPECT_TRUE(t.wait_for("Currently on record number 1 of 3.")) << t.text();
  // Each record's window stays about a second; then the menu is back on
  // DataBaseMg.
  ASSERT_TRUE(t.wait_for("Database merge. Print a completed form containing ^s", 20000)) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Print a master or completed form.")) << t.text();

  std::string printed = test::file_bytes(dir.file("LPT1.PRN"));
  for (const char* text : {"Name:Ann Lee", "City: Paris", "Code:  A-101", "Name:Bob Ray", "City: Rome", "Code:  B-202",
                           "Name:Cy Dunn", "City: Oslo", "Code:  C-303"})
    EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
  EXPECT_LT(printed.find("Ann Lee"), printed.find("Bob Ray"));
  EXPECT_LT(printed.find("Bob Ray"), printed.find("Cy Dunn"));

  // A second master; then Print / Master, both forms tagged, and Yes.
  ASSERT_NO_FATAL_FAILURE(create_master(t, "note", {"A short note"}));
  size_t before = printed.size();
  t.send_keys("p");
  ASSERT_TRUE(t.wait_for("DataBaseMg")) << t.text();
  t.send_keys("m");
  ASSERT_TRUE(t.wait_for("FRM directory?")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("NOTE.FRM")) << t.text();
  ASSERT_TRUE(test::press(t, "t"));
  ASSERT_TRUE(test::press(t, "t"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("You have tagged 2 form(s).")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Print a master form (FRM).  Use the tag option", 20000)) << t.text();
  printed = test::file_bytes(dir.file("LPT1.PRN")).substr(before);
  EXPECT_NE(printed.find("Name:"), std::string::npos) << printed;
  EXPECT_NE(printed.find("A short note"), std::string::npos) << printed;

  ASSERT_TRUE(test::press_alone(t, "Escape", "Print a master or completed form.")) << t.text();
  EXPECT_TRUE(test::quit_from_main_menu(t)) << t.text();
}

}  // namespace
}  // namespace qlwn
