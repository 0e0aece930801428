/*
 * Checks how child programs are found and started, and that the screen survives them. Small
 * scripts in a temporary directory act as the programs, while PATH, SHELL and the current
 * directory are changed for the whole process and put back by scope guards. The fixture paints a
 * known screen, cursor and help context, which tests compare before and after a run. Results are
 * read from the return value, the child run count, the bell count and the last frame the platform
 * received.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "screen/dialogs/message_box.h"
#include "settings/configuration_defaults.h"
#include "shell/run_program.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

// The stream is a temporary that closes at the end of its statement, so the body is on disk before
// the mode changes or anything runs the file. chmod sets the exact mode whatever the umask; 0644
// gives a file that exists but cannot be executed.
void write_script(const std::string& path, const std::string& body, mode_t mode = 0755) {
  std::ofstream(path) << body;
  ::chmod(path.c_str(), mode);
}

// Sets an environment variable for one test and puts the old value back.
struct ScopedEnv {
  ScopedEnv(const char* name, const char* value) : name(name) {
    // The old value is copied because the pointer from getenv may not survive setenv. `had` tells
    // a variable that was unset from one that was set to an empty string.
    if (const char* old = std::getenv(name)) saved = old, had = true;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { had ? ::setenv(name, saved.c_str(), 1) : ::unsetenv(name); }
  // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
  const char* name;
  std::string saved;
  bool had = false;
};

// Makes a directory current for one scope. `old` is initialised before the constructor body
// changes directory. A guard local to a test ends before TearDown, so the temporary directory is
// no longer current when it is removed.
struct InDirectory {
  explicit InDirectory(const std::string& dir) : old(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(old); }
  std::filesystem::path old;
};

struct RunProgramTest : ::testing::Test {
  test::HeadlessProgram h;
  std::string dir = test::make_temp_dir("run-program");
  void SetUp() override {
    set_default_configuration(h.p());
    // This directory is searched before PATH, so a script written to `dir` is found first.
    h.p().run_programs.viewer_directory = dir;
    scr_clear(h.screen());
    scr_print_at(h.screen(), 5, 3, 0x1E, "the screen before");
    // A set position, a hidden cursor and two help pages make a lost or reset state visible in the
    // comparison.
    cursor_set(h.screen(), 7, 9);
    cursor_hide(h.screen());
    set_help_context(h.screen(), HelpList{300, 301});
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Everything that must be as before once a child program has run.
  void expect_screen_as_before(const ScreenImage& before, const ScreenContext& context_before) {
    EXPECT_TRUE(h.screen().image.cells == before.cells);
    EXPECT_EQ(h.screen().image.cursor_row, before.cursor_row);
    EXPECT_EQ(h.screen().image.cursor_col, before.cursor_col);
    EXPECT_EQ(h.screen().image.cursor_visible, before.cursor_visible);
    EXPECT_EQ(h.screen().image.cursor_shape, before.cursor_shape);
    // The live context is read with the same call that produced context_before, so like is
    // compared with like.
    ScreenContext now;
    save_screen_context(h.screen(), now);
    EXPECT_EQ(now.help_count, context_before.help_count);
    EXPECT_EQ(now.help_locations, context_before.help_locations);
    EXPECT_EQ(now.window, context_before.window);
  }
};

TEST_F(RunProgramTest, ViewerRunsAndTheScreenComesBack) {
  struct Case {
    const char* what;
    const char* script;  // nullptr: no viewer at all
    // The limit is inclusive: 79 starts no child and 80 does.
    long free_kb;
    bool ran;
    // Counts children started, not successes: exit status 3 gives `ran` false but one child, while
    // a missing viewer gives none.
    int children;
  };
  const Case cases[] = {
      {"ends well", "#!/bin/sh\nexit 0\n", 640, true, 1},
      {"ends with an error status", "#!/bin/sh\nexit 3\n", 640, false, 1},
      {"missing", nullptr, 640, false, 0},
      {"not enough memory", "#!/bin/sh\nexit 0\n", 79, false, 0},
      {"just enough memory", "#!/bin/sh\nexit 0\n", 80, true, 1},
  };
  // With no usable PATH, the "missing" row cannot pick up a viewer from elsewhere. The scripts
  // still run, since they name /bin/sh in full and use only a shell builtin.
  ScopedEnv path("PATH", "/nonexistent");
  for (const Case& c : cases) {
    test::HeadlessProgram fresh;
    // Clears the script of the previous row; otherwise the "missing" row would find the one that
    // exits with 3.
    std::filesystem::remove(dir + "/kvtinfo");
    if (c.script) write_script(dir + "/kvtinfo", c.script);
    h.platform.set_free_memory_kb(c.free_kb);
    ScreenImage before = h.screen().image;
    ScreenContext context;
    save_screen_context(h.screen(), context);
    int runs = h.platform.child_runs();
    EXPECT_EQ(run_companion(h.p(), "KVTINFO.EXE"), c.ran) << c.what;
    EXPECT_EQ(h.platform.child_runs() - runs, c.children) << c.what;
    expect_screen_as_before(before, context);
  }
}

TEST_F(RunProgramTest, FindingTheCompanionPrograms) {
  std::string elsewhere = dir + "/bin";
  std::filesystem::create_directory(elsewhere);
  write_script(elsewhere + "/kvtinfo", "#!/bin/sh\nexit 0\n");
  {
    ScopedEnv path("PATH", ("/nonexistent:" + elsewhere).c_str());
    // The DOS name is looked up in lower case and without its extension, so KVTINFO.EXE finds
    // kvtinfo.
    EXPECT_EQ(find_program_file(h.p(), "KVTINFO.EXE"), elsewhere + "/kvtinfo");
    write_script(dir + "/kvtinfo", "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(find_program_file(h.p(), "KVTINFO.EXE"), dir + "/kvtinfo");  // beside the program first
    write_script(dir + "/kvtinfo", "not executable", 0644);
    // A file without execute permission does not end the search, which goes on to PATH.
    EXPECT_EQ(find_program_file(h.p(), "KVTINFO.EXE"), elsewhere + "/kvtinfo");
  }
  InDirectory in(dir);
  EXPECT_EQ(find_program_file(h.p(), "SUPPORT.EXE"), "");
  write_script("support.Exe", "#!/bin/sh\nexit 0\n");
  // In the current directory the full name matches in any mix of case, and the result keeps the
  // spelling found on disk.
  EXPECT_EQ(find_program_file(h.p(), "SUPPORT.EXE"), "./support.Exe");
  std::filesystem::create_directory("TBL.EXE");  // a directory is no program
  EXPECT_EQ(find_program_file(h.p(), "TBL.EXE"), "");
  EXPECT_TRUE(run_companion(h.p(), "SUPPORT.EXE"));
}

TEST_F(RunProgramTest, ShellFromAMessageBox) {
  // /bin/true ends at once, so the shell needs no input and control comes straight back to the
  // box.
  ScopedEnv shell("SHELL", "/bin/true");
  int result = -1;
  h.keys("Ctrl+X");
  auto box = [&] {
    result = message_box(h.p(), 'A', MSG_CENTRED, 1, HelpList{12}, {"Title", "", "1", "Waiting for a key"});
  };
  // Ctrl+X is the only key, so after the shell the box waits again and the script runs out: false,
  // with `result` still unset.
  EXPECT_FALSE(h.run_until_keys_end(box));
  EXPECT_EQ(h.platform.child_runs(), 1);
  EXPECT_TRUE(h.shows("Waiting for a key"));
  EXPECT_NE(h.platform.console().find("Type EXIT to return to Quillon"), std::string::npos);

  // The same box without the shell looks the same: nothing was left behind.
  test::HeadlessProgram plain;
  // These steps repeat the painting done in SetUp; if one side changes, the other must too, or the
  // cell comparison below fails.
  set_default_configuration(plain.p());
  scr_clear(plain.screen());
  scr_print_at(plain.screen(), 5, 3, 0x1E, "the screen before");
  cursor_set(plain.screen(), 7, 9);
  cursor_hide(plain.screen());
  plain.run_until_keys_end([&] {
    message_box(plain.p(), 'A', MSG_CENTRED, 1, HelpList{12}, {"Title", "", "1", "Waiting for a key"});
  });
  EXPECT_TRUE(plain.screen().image.cells == h.screen().image.cells);
  EXPECT_EQ(plain.screen().image.cursor_visible, h.screen().image.cursor_visible);
  EXPECT_EQ(plain.screen().image.cursor_shape, h.screen().image.cursor_shape);

  h.keys("Enter");
  EXPECT_TRUE(h.run_until_keys_end(box));
  // 13 is the carriage return code of Enter.
  EXPECT_EQ(result, 13);
  EXPECT_EQ(h.platform.child_runs(), 1);
}

TEST_F(RunProgramTest, ShellThatCannotStart) {
  write_script(dir + "/not-executable", "#!/bin/sh\n", 0644);
  write_script(dir + "/garbage", "\x01\x02\x03 not a program\n", 0755);
  // The link's target is relative to its own directory, so it points to itself. Resolving it fails
  // in a way that is neither "not found" nor "not executable", which leads to the message for
  // unknown errors.
  std::filesystem::create_symlink("loop", dir + "/loop");
  struct Case {
    std::string shell;
    const char* message;
  };
  const Case cases[] = {
      {"/nonexistent/shell", " Could not find COMMAND.COM for DOS Shell"},
      {dir + "/not-executable", " COMMAND.COM has an invalid format and is not executable"},
      {dir + "/garbage", " COMMAND.COM has an invalid format and is not executable"},
      {dir + "/loop", " Unknown error!  Can't execute DOS Shell."},
  };
  for (const Case& c : cases) {
    test::HeadlessProgram t;
    set_default_configuration(t.p());
    // Without a missing fallback as well, the first row would start another shell instead of
    // reporting an error.
    t.p().run_programs.fallback_shell = "/nonexistent/sh";
    ScopedEnv shell("SHELL", c.shell.c_str());
    ScreenImage before = t.screen().image;
    t.run_until_keys_end([&] { dos_shell(t.p()); });
    std::string shown = t.platform.dump();  // the last frame: the report during its pause
    EXPECT_NE(shown.find(c.message), std::string::npos) << c.shell << "\n" << shown;
    EXPECT_EQ(t.platform.bell_count(), 1) << c.shell;
    EXPECT_TRUE(t.screen().image.cells == before.cells) << c.shell;
  }
}

TEST_F(RunProgramTest, MissingShellFallsBackAndAFailedCommandIsNoError) {
  ScopedEnv shell("SHELL", "/nonexistent/shell");
  h.p().run_programs.fallback_shell = "/bin/false";  // starts, then ends with status 1
  h.run_until_keys_end([&] { dos_shell(h.p()); });
  EXPECT_EQ(h.platform.bell_count(), 0);
  EXPECT_EQ(h.platform.dump().find("COMMAND.COM"), std::string::npos);
  // Only the fallback counts as a run. Its exit status of 1 is the command's own result, so there
  // is no bell and no report.
  EXPECT_EQ(h.platform.child_runs(), 1);
}

TEST_F(RunProgramTest, DatabaseProgramMissing) {
  // The directory is empty, so TBL.EXE cannot be found in the current directory.
  InDirectory in(dir);
  h.keys("Space");
  h.run_until_keys_end([&] { run_database_program(h.p()); });
  EXPECT_EQ(h.platform.bell_count(), 1);
  std::string shown = h.platform.dump();
  EXPECT_NE(shown.find("Couldn't Run TBL.EXE"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Couldn't run Tabulon dB (TBL.EXE).  Please ensure TBL.EXE"), std::string::npos);
  EXPECT_EQ(h.platform.child_runs(), 0);
}

TEST_F(RunProgramTest, DatabaseProgramThatCannotReplaceThisOne) {
  InDirectory in(dir);
  write_script("tbl.exe", "cannot run", 0644);
  h.run_until_keys_end([&] { run_database_program(h.p()); });
  EXPECT_EQ(h.platform.bell_count(), 1);
  // Here the file is found in spite of its lower case name, and the attempt counts as a run
  // although it fails; with no file at all the count stays 0.
  EXPECT_EQ(h.platform.child_runs(), 1);
  EXPECT_EQ(h.platform.row_text(2).substr(0, 51), "  Couldn't run TBL.EXE from your current directory.");
  // row_text reads the last frame presented, whereas h.row reads the program's own screen image,
  // where the line is already blank.
  EXPECT_EQ(h.row(2).substr(0, 10), std::string(10, ' '));  // cleared afterwards
}

}  // namespace
}  // namespace qlwn
