/*
 * Covers the command line, the choice of configuration and macro files, the help and version
 * texts, and the start and end of the program. The command line tests call process_arguments or
 * command_line_info directly, without starting the program. The file search test changes the
 * current directory and environment variables of the whole process and restores them by hand at
 * its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "shell/command_line_info.h"
#include "shell/config_locations.h"
#include "shell/startup.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

// A printf format whose single %s takes the rejected argument as typed. The console text must
// match it exactly, line breaks included.
const char* const INVALID_LINES =
    "\n\n INVALID COMMAND SWITCH: %s"
    "\n Valid switches are:  /c=configuration file  (ex: qlwn /c=qlwn.cnf)"
    "\n                      /m=macro file  (ex: qlwn /m=qlwn.mac)"
    "\n Press any key to continue...";

std::string invalid_report(const std::string& arg) {
  // Large enough for the longest case, a 103-character argument; snprintf would cut a report that
  // did not fit, and the comparison would then fail.
  char buf[400];
  std::snprintf(buf, sizeof buf, INVALID_LINES, arg.c_str());
  return buf;
}

TEST(CommandLine, SwitchesAndInvalidArguments) {
  struct Case {
    std::vector<std::string> args;
    std::string console;
    std::string config;
    std::string macros;
  };
  // With a name of 100 characters the switch is rejected like a malformed one, and the default
  // file name stays.
  std::string long_name(100, 'x');
  // The switch letter may be in either case, and the value keeps its own. An unknown letter with a
  // value, as in /x=abc, is passed over silently, while a missing value or a bare word is
  // reported. A report does not stop the work: after "abc", /c=A.CNF still takes effect.
  const Case cases[] = {
      {{"/C=SETUP.CNF"}, "", "SETUP.CNF", "QLWN.MAC"},
      {{"/m=my.mac"}, "", "QLWN.CNF", "my.mac"},
      {{"/x=abc"}, "", "QLWN.CNF", "QLWN.MAC"},
      {{"/c"}, invalid_report("/c"), "QLWN.CNF", "QLWN.MAC"},
      {{"/c="}, invalid_report("/c="), "QLWN.CNF", "QLWN.MAC"},
      {{"abc", "/c=A.CNF"}, invalid_report("abc"), "A.CNF", "QLWN.MAC"},
      {{"/c=" + long_name}, invalid_report("/c=" + long_name), "QLWN.CNF", "QLWN.MAC"},
  };
  for (const Case& c : cases) {
    test::HeadlessProgram h;
    // No row holds more than one invalid argument, so one key is enough; without it the wait would
    // throw ScriptExhausted.
    h.keys("Space");  // one key for any report
    process_arguments(h.p(), c.args);
    EXPECT_EQ(h.platform.console(), c.console) << c.args[0];
    EXPECT_EQ(h.p().config_file_name, c.config) << c.args[0];
    EXPECT_EQ(h.p().macro_file_name, c.macros) << c.args[0];
  }
}

// Without /c= and /m=: the file in the current directory, else the one in
// the user's configuration directory when it is there, else the plain name.
TEST(CommandLine, ConfigurationAndMacroFilesFromTheUserDirectory) {
  namespace fs = std::filesystem;
  fs::path home = test::make_temp_dir("xdg");
  fs::path work = home / "work";
  fs::create_directories(work);
  fs::create_directories(home / "config/qlwn");
  // Only the configuration file is created here, so the macro file falls back to its plain name in
  // every row.
  std::ofstream(home / "config/qlwn/QLWN.CNF") << "x";
  fs::path before = fs::current_path();
  fs::current_path(work);
  const char* old_xdg = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, which may invalidate the pointer; afterwards old_xdg only tells whether
  // the variable was set.
  std::string saved_xdg = old_xdg ? old_xdg : "";
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);

  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool local_files;
    std::string config, macros;
  };
  const Case cases[] = {
      {"from the user directory", {}, false, (home / "config/qlwn/QLWN.CNF").string(), "QLWN.MAC"},
      {"the current directory wins", {}, true, "QLWN.CNF", "QLWN.MAC"},
      {"a switch wins", {"/c=MINE.CNF"}, false, "MINE.CNF", "QLWN.MAC"},
  };
  for (const Case& c : cases) {
    if (c.local_files) std::ofstream(work / "QLWN.CNF") << "x";
    test::HeadlessProgram h;
    process_arguments(h.p(), c.args);
    EXPECT_EQ(h.p().config_file_name, c.config) << c.what;
    EXPECT_EQ(h.p().macro_file_name, c.macros) << c.what;
    // Removed after each row, so the last row does not see the file of the second. Nothing happens
    // when there is none.
    fs::remove(work / "QLWN.CNF");
  }
  ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", home.c_str(), 1);
  // A relative XDG_CONFIG_HOME is ignored in favour of .config under HOME. The path is returned
  // although no such file was created.
  EXPECT_EQ(user_config_file("QLWN.MAC"), (home / ".config/qlwn/QLWN.MAC").string());
  ::setenv("HOME", saved_home.c_str(), 1);

  if (old_xdg)
    ::setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  // Leave the working directory before the tree that contains it is deleted.
  fs::current_path(before);
  fs::remove_all(home);
}

TEST(CommandLine, HelpAndVersion) {
  auto help = command_line_info({"--help"});
  ASSERT_TRUE(help);
  for (const char* part : {"/c=FILE", "/m=FILE", "QLWN_LPT1", "QLWN_PROGRAM_KEY", "ESCDELAY", "--version"})
    EXPECT_NE(help->find(part), std::string::npos) << part;
  EXPECT_EQ(command_line_info({"/c=X.CNF", "--version"}), std::string("qlwn (Quillon) 2.5\n"));
  // Neither "-h" nor a bare "help" asks for the text; only the long switches do here.
  EXPECT_FALSE(command_line_info({"/c=X.CNF", "-h", "help"}));
}

TEST(CommandLine, EachInvalidArgumentWaitsForAKey) {
  test::HeadlessProgram h;
  h.keys("a");
  // One key serves the report for "abc"; the wait for "def" finds the script empty and throws,
  // which proves that each report has its own wait.
  EXPECT_THROW(process_arguments(h.p(), {"abc", "def"}), ScriptExhausted);
}

TEST(Startup, MemoryLimit) {
  // The two sides of the limit: 40 KB is refused and 41 KB is enough.
  for (long kb : {40L, 41L}) {
    test::HeadlessProgram h;
    h.platform.set_free_memory_kb(kb);
    h.keys("Esc Enter");  // Quit / Exit-DOS when the program starts
    h.run();
    bool refused = h.platform.console().find("Not enough free system memory!") != std::string::npos;
    EXPECT_EQ(refused, kb == 40) << kb;
    // Either way the terminal is given back (the full screen left).
    EXPECT_FALSE(h.platform.fullscreen()) << kb;
  }
}

TEST(Startup, BackgroundWindowInMainColoursThenScreenRestored) {
  test::HeadlessProgram h;
  ASSERT_TRUE(program_start(h.p(), {}));
  EXPECT_EQ(h.attr(0, 0), 0x03);  // frame: main background 0, border text 3
  EXPECT_EQ(h.attr(5, 5), 0x0E);  // interior: main text 14
  EXPECT_TRUE(h.platform.fullscreen());
  int frames = h.platform.present_count();
  program_exit(h.p());
  // Leaving the full screen gives the terminal back as it was; no frame is
  // drawn on the way out.
  EXPECT_EQ(h.platform.present_count(), frames);
  EXPECT_EQ(h.attr(5, 5), 7);
  EXPECT_TRUE(h.screen().image.cursor_visible);
  EXPECT_FALSE(h.platform.fullscreen());
}

TEST(Startup, MonochromeDefaults) {
  test::HeadlessProgram h;
  // Set before program_start, which picks the default colours by the kind of display.
  h.platform.set_colour_display(false);
  ASSERT_TRUE(program_start(h.p(), {}));
  EXPECT_EQ(h.p().config.color(COLOR_MAIN_BG), 1);
  EXPECT_EQ(h.p().config.color(COLOR_MAIN_TEXT), 8);
  // The monochrome defaults must reach the install settings too, not just the active ones.
  EXPECT_EQ(h.p().install_config.color(COLOR_MAIN_TEXT), 8);
}

}  // namespace
}  // namespace qlwn
