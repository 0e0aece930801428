// A new user on a real terminal (tmux, 80x25) installs printer type C,
// keeps it with Retain, and prints a form from the editor; the printer is a
// file (QLWN_LPT1). A second run of the program prints with the retained
// type as well.
#include <gtest/gtest.h>

#include <string>

#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// What type C sends and type A (the default, whose sequences are all
// empty) does not: printer init, 6 lpi plus 10 cpi before every line, and
// form exit.
const std::string TYPE_C_INIT = "\x18\x12\x1B\x41\x0C\x1B\x32\r";
const std::string TYPE_C_LINE_START = "\x1B\x41\x0C\x1B\x32\x12\r";
const std::string TYPE_C_EXIT = "\x12\x1B\x41\x0C\x1B\x32";
const std::string TYPE_C_NAME = "IBM ASCII with ESC SEQ";

size_t count_of(const std::string& haystack, const std::string& needle) {
  size_t n = 0;
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
  return n;
}

// Ctrl+P in the editor, the Print Setup shows the installed printer, P
// prints; back in the editor once the sink holds one more printer init.
void print_from_editor(TmuxSession& t, const std::string& sink, size_t jobs_before) {
  t.send_keys("C-p");
  ASSERT_TRUE(t.wait_for("Default printer is " + TYPE_C_NAME + ".")) << t.text();
  t.send_keys("p");
  ASSERT_TRUE(t.wait_until([&] { return count_of(test::file_bytes(sink), TYPE_C_INIT) == jobs_before + 1; }))
      << test::file_bytes(sink).size();
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Print Setup") == std::string::npos; })) << t.text();
}

// Leaves the editor without saving: Alt+X, N.
void leave_editor(TmuxSession& t, const std::string& menu_help) {
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("n");
  ASSERT_TRUE(t.wait_for(menu_help)) << t.text();
}

TEST(PrinterOnTerminal, InstallTypeCRetainAndPrintAForm) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-printer");
  const std::string sink = dir.file("printer.out");
  const std::vector<std::string> env = {"QLWN_LPT1=" + sink};
  {
    TmuxSession t(test::qlwn_command(), dir.path, 80, 25, env);
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

    // Install / Printer, U, C: the type chooser, then out of the menu.
    t.send_keys("i");
    ASSERT_TRUE(t.wait_for("Retain")) << t.text();
    t.send_keys("p");
    ASSERT_TRUE(t.wait_for("Press your selection (U, M, C, S, L, or E)?")) << t.text();
    t.send_keys("u");
    ASSERT_TRUE(t.wait_for("Use Pre-Defined Printer Type")) << t.text();
    EXPECT_TRUE(t.wait_for("Current default is:  A. Plain generic dot matrix")) << t.text();
    t.send_keys("c");
    ASSERT_TRUE(t.wait_until([&] { return t.text().find("Use Pre-Defined Printer Type") == std::string::npos; }));
    ASSERT_TRUE(t.wait_for("Press your selection (U, M, C, S, L, or E)?")) << t.text();
    t.send_keys("e");
    // The offer to save right away is declined: Retain saves it instead.
    ASSERT_TRUE(t.wait_for("Save Configuration File")) << t.text();
    ASSERT_TRUE(test::press_alone(t, "Escape", "Help for highlighted menu item"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("QLWN.CNF")));

    // Install / Retain (the Install drop-down is still open).
    t.send_keys("r");
    ASSERT_TRUE(t.wait_for("Save Configuration File")) << t.text();
    ASSERT_TRUE(t.wait_for("Config file? QLWN.CNF")) << t.text();
    t.send_keys("Enter");
    ASSERT_TRUE(t.wait_until([&] { return t.text().find("Save Configuration File") == std::string::npos; }));
    ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
    EXPECT_EQ(test::file_bytes(dir.file("QLWN.CNF")).size(), 3074u);

    // Create a small form and print it.
    ASSERT_TRUE(test::press_alone(t, "Escape", "Install"));
    t.send_keys("c");
    ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
    t.send_keys("t");
    ASSERT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
    t.send_keys("C-Home");
    ASSERT_TRUE(test::type_text(t, "letter"));
    t.send_keys("Enter");
    ASSERT_TRUE(t.wait_for("Number of lines in form (2-132)?")) << t.text();
    t.send_keys("C-Home");
    ASSERT_TRUE(test::type_text(t, "3"));
    t.send_keys("Enter");
    ASSERT_TRUE(t.wait_for("Number of columns per line(8-248)?")) << t.text();
    t.send_keys("C-Home");
    ASSERT_TRUE(test::type_text(t, "20"));
    t.send_keys("Enter");
    ASSERT_TRUE(t.wait_for("Size: 3Lx20C")) << t.text();
    ASSERT_TRUE(test::type_text(t, "HELLO PRINTER"));
    print_from_editor(t, sink, 0);

    // Saved, so that the next run can open it.
    t.send_keys("M-x");
    ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
    t.send_keys("y");
    ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
    ASSERT_TRUE(test::type_text(t, "Letter"));
    ASSERT_TRUE(test::press(t, "Enter"));
    ASSERT_TRUE(test::press(t, "Enter"));
    ASSERT_TRUE(test::press(t, "Enter"));
    ASSERT_TRUE(t.wait_for("ResumeEd")) << t.text();
    ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
    ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();
  }

  std::string printed = test::file_bytes(sink);
  // The job begins with type C's printer init, each of the form's three
  // lines comes with the line sequences, the page is filled to 66 lines and
  // the job ends with type C's form exit.
  ASSERT_EQ(printed.substr(0, TYPE_C_INIT.size()), TYPE_C_INIT) << ::testing::PrintToString(printed);
  const std::string blank_line = TYPE_C_LINE_START + std::string(20, ' ') + "\r\n";
  EXPECT_NE(printed.find(TYPE_C_LINE_START + "HELLO PRINTER       \r\n" + blank_line + blank_line), std::string::npos)
      << ::testing::PrintToString(printed);
  EXPECT_EQ(count_of(printed, "\r\n"), 66u);
  ASSERT_GE(printed.size(), TYPE_C_EXIT.size());
  EXPECT_EQ(printed.substr(printed.size() - TYPE_C_EXIT.size()), TYPE_C_EXIT) << ::testing::PrintToString(printed);

  // A new run reads the retained configuration: Edit / TypeName, Ctrl+P.
  {
    TmuxSession t(test::qlwn_command(), dir.path, 80, 25, env);
    ASSERT_TRUE(t.started());
    ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
    t.send_keys("e");
    ASSERT_TRUE(t.wait_for("Select a master form (FRM) to edit")) << t.text();
    t.send_keys("t");
    ASSERT_TRUE(t.wait_for("Type Master Form (FRM) Name")) << t.text();
    t.send_keys("C-Home");
    ASSERT_TRUE(test::type_text(t, "letter"));
    t.send_keys("Enter");
    ASSERT_TRUE(t.wait_for("HELLO PRINTER")) << t.text();
    print_from_editor(t, sink, 1);
    leave_editor(t, "ResumeEdit");
    ASSERT_TRUE(test::press_alone(t, "Escape", "Edit an existing master form (FRM)."));
    ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();
  }
  std::string both = test::file_bytes(sink);
  EXPECT_EQ(both.substr(0, printed.size()), printed);
  // The second job is the first one again.
  EXPECT_EQ(both.substr(printed.size()), printed);
}

}  // namespace
}  // namespace qlwn
