/*
 * Feeds scripted keys to the print setup menu, the printer readiness check and whole print runs,
 * then compares the option fields, the screen and the bytes in the printer file. Each case builds
 * a fresh SetupFixture, so options and bell counts from one case can't leak into the next. Keys
 * are queued first and run_until_keys_end then runs the call; it gives true when the call returned
 * by itself and false when it was still waiting for a key. The first printer target is a file in a
 * temporary directory, which tests replace with an unwritable path to provoke errors.
 */
#include "print/print_setup.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "print/print_run.h"
#include "print/printer_types.h"
#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SetupFixture {
  SetupFixture() {
    dir = test::make_temp_dir("setup");
    fill_default_configuration(h.p().config, true);
    h.p().printer.targets[0] = dir + "/LPT1.PRN";
    h.p().form.settings.lines = 2;
    h.p().form.settings.columns = 8;
    for (int c = 0; c < 8; ++c) h.p().form.cell(0, c).ch = static_cast<uint8_t>('A' + c);
  }
  // The result is assigned only when print_setup_menu returns. If the keys run out while the menu
  // still waits, the caller gets the false set beforehand, and the screen stays as the menu left
  // it.
  bool menu(const std::string& keys) {
    h.keys(keys);
    bool result = false;
    h.run_until_keys_end([&] { result = print_setup_menu(h.p()); });
    return result;
  }
  test::HeadlessProgram h;
  std::string dir;
};

TEST(PrintSetup, OptionKeysAndTheirRules) {
  struct Case {
    const char* keys;
    bool draft, very_dark, eight, adjusted;
    int lines, copies;
    bool multiple;
  };
  // Draft and very dark exclude each other, and a second d switches draft off again. Lines per
  // page follow the pitch, 66 at six and 88 at eight lines per inch, both 11 inches. Pressing 8
  // after entering 70 therefore replaces it with 88 and clears the adjusted mark, and typing 88 at
  // eight lines per inch doesn't count as adjusted. Zero is accepted for lines but not for copies;
  // 256 lines or 300 copies leave the old value.
  const Case cases[] = {
      {"d v e", false, true, false, false, 66, 1, false},
      {"v d e", true, false, false, false, 66, 1, false},
      {"d d e", false, false, false, false, 66, 1, false},
      {"l \"70\" Enter e", false, false, false, true, 70, 1, false},
      {"l \"70\" Enter 8 e", false, false, true, false, 88, 1, false},
      {"8 l \"88\" Enter e", false, false, true, false, 88, 1, false},
      {"l \"0\" Enter e", false, false, false, true, 0, 1, false},
      {"l \"256\" Enter e", false, false, false, false, 66, 1, false},
      {"m \"3\" Enter e", false, false, false, false, 66, 3, true},
      {"m \"0\" Enter e", false, false, false, false, 66, 1, false},
      {"m \"300\" Enter e", false, false, false, false, 66, 1, false},
      {"m Esc e", false, false, false, false, 66, 1, false},
  };
  for (const Case& k : cases) {
    SetupFixture f;
    EXPECT_FALSE(f.menu(std::string(k.keys) + " "));
    const PrintOptions& o = f.h.p().print_options;
    EXPECT_EQ(o.draft, k.draft) << k.keys;
    EXPECT_EQ(o.very_dark, k.very_dark) << k.keys;
    EXPECT_EQ(o.eight_lpi, k.eight) << k.keys;
    // Exactly one of the two pitches must be on at any time.
    EXPECT_EQ(o.six_lpi, !k.eight) << k.keys;
    EXPECT_EQ(o.lines_adjusted, k.adjusted) << k.keys;
    EXPECT_EQ(o.lines_per_page, k.lines) << k.keys;
    EXPECT_EQ(o.copies, k.copies) << k.keys;
    EXPECT_EQ(o.multiple, k.multiple) << k.keys;
  }
}

TEST(PrintSetup, ScreenShowsStatusAndEchoesTheKey) {
  SetupFixture f;
  f.menu("d m \"12\" Enter");  // the menu stays up waiting for the next key
  EXPECT_TRUE(f.h.shows("Print Setup"));
  EXPECT_TRUE(f.h.shows("Status:  Form size is 2 lines by 8 columns."));
  EXPECT_TRUE(f.h.shows("Default printer is Plain generic dot matrix."));
  EXPECT_EQ(f.h.row(5, 5, 1), "D");     // D line status
  // Numbers are right-aligned in three cells, so 12 reads back with a leading blank.
  EXPECT_EQ(f.h.row(7, 3, 3), " 12");   // copies
  EXPECT_EQ(f.h.row(10, 3, 3), " 66");  // lines per page
  EXPECT_TRUE(f.h.row(18).find("[M]") != std::string::npos);
}

TEST(PrintSetup, InstallWritesTheLettersAndResetReadsThem) {
  SetupFixture f;
  f.menu("8 c m \"4\" Enter i Space e");
  const PrintDefaults& d = f.h.p().form.settings.print_defaults;
  // Each option has a fixed place among the eight letters, and a dot means off. Here C is the
  // cleared overlay, M multiple copies and 8 the pitch; the copy count is stored apart from the
  // letters.
  EXPECT_EQ(std::string(d.letters.data(), 8), ".CM.8...");
  EXPECT_EQ(d.copies, 4);
  EXPECT_EQ(d.lines_per_page, 88);
  // Reopening the menu rebuilds the options from the stored letters.
  f.h.p().print_options = PrintOptions{};
  f.menu("e");
  const PrintOptions& o = f.h.p().print_options;
  EXPECT_TRUE(o.clear_overlay && o.multiple && o.eight_lpi && !o.six_lpi);
  EXPECT_EQ(o.copies, 4);
}

TEST(PrintSetup, PrintKeyRunsThePrint) {
  for (const char* key : {"p", "Enter"}) {
    SetupFixture f;
    f.h.p().form.settings.print_defaults = PrintDefaults::defaults();
    // Set in the form's defaults because the menu rebuilds print_options from them. With zero
    // lines per page the expected output ends after the two form lines, without a form feed.
    f.h.p().form.settings.print_defaults.lines_per_page = 0;
    f.h.keys(key);
    f.h.run_until_keys_end([&] { print_setup_and_run(f.h.p()); });
    // Every form line is written as CR, text, CR LF. The empty second line still goes out as eight
    // blanks, the full form width.
    EXPECT_EQ(file_text(f.dir + "/LPT1.PRN"), "\rABCDEFGH\r\n\r        \r\n") << key;
  }
}

TEST(PrinterErrors, UnwritableSinkRetryIgnoreAbandon) {
  struct Case {
    const char* keys;
    bool ready;
    int bells;
  };
  const Case cases[] = {
      {"Space a", false, 2},
      {"Space Esc", false, 2},
      {"Space r a", false, 4},  // a retry that still fails beeps, and so does the question
      {"Space i", true, 2},
  };
  for (const Case& k : cases) {
    SetupFixture f;
    f.h.p().printer.targets[0] = f.dir + "/no/such/dir/LPT1.PRN";
    f.h.keys(k.keys);
    // Starts as the opposite of the expected answer, so the comparison fails if the check never
    // returns a value.
    bool ready = !k.ready;
    EXPECT_TRUE(f.h.run_until_keys_end([&] { ready = check_printer_ready(f.h.p()); })) << k.keys;
    EXPECT_EQ(ready, k.ready) << k.keys;
    EXPECT_EQ(f.h.platform.bell_count(), k.bells) << k.keys;
  }
  // The first box and its texts.
  SetupFixture f;
  f.h.p().printer.targets[0] = f.dir + "/no/such/dir/LPT1.PRN";
  // Ports count from zero, so 0 is shown as LPT1.
  f.h.p().config.printer_port = 0;
  // No keys are queued, which keeps the first error box on the screen for the checks below.
  f.h.run_until_keys_end([&] { check_printer_ready(f.h.p()); });
  EXPECT_TRUE(f.h.shows("Error while trying to initialize your printer."));
  EXPECT_TRUE(f.h.shows("Default printer port is LPT1"));
}

TEST(PrinterErrors, ReadyOnceTheProblemIsPutRight) {
  SetupFixture f;
  std::string sub = f.dir + "/later";
  f.h.p().printer.targets[0] = sub + "/LPT1.PRN";
  f.h.keys("Space a");
  bool ready = true;
  f.h.run_until_keys_end([&] { ready = check_printer_ready(f.h.p()); });
  EXPECT_FALSE(ready);
  std::filesystem::create_directory(sub);
  // Again without keys: ready is still false from the first call, so it turns true only if the
  // check returns without asking anything.
  f.h.run_until_keys_end([&] { ready = check_printer_ready(f.h.p()); });
  EXPECT_TRUE(ready);
}

TEST(PrinterErrors, FailedWritesDuringARunAreNotReportedAsSuccess) {
  // Opening /dev/full succeeds but writing to it fails with a full-disk error, so the trouble
  // shows up during the run and not at the readiness check.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  for (const char* answer : {"i", "a"}) {
    SetupFixture f;
    f.h.p().printer.targets[0] = "/dev/full";
    f.h.p().print_options.lines_per_page = 0;
    f.h.keys(answer);
    bool abandoned = false;
    bool ended = f.h.run_until_keys_end([&] { abandoned = print_form(f.h.p()); });
    bool ignore = std::string(answer) == "i";
    // Ignore: the run ends with a report that waits for a key. Abandon: no
    // report, and the run counts as abandoned.
    EXPECT_EQ(ended, !ignore) << answer;
    EXPECT_EQ(f.h.shows("The printer reported an error during this print."), ignore) << answer;
    // After Ignore, print_form is still waiting at its report, so there is no return value to
    // check.
    if (!ignore) {
      EXPECT_TRUE(abandoned);
    }
  }
}

}  // namespace
}  // namespace qlwn
