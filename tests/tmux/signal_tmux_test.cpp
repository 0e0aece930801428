// Signals sent to the real qlwn from outside: the ones that cannot harm it
// are ignored, and every one that ends it gives the terminal back as it was.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

bool fullscreen(TmuxSession& t) { return t.query("#{alternate_on}") == "1"; }

// A shell pane that starts qlwn with its pid in a file and notes the
// terminal modes before the program and after it.
struct SignalPane {
  SignalPane() : dir("tmux-signal"), pane(shell_command(dir.path), dir.path) {}

  static std::string shell_command(const std::string& dir) {
    std::ofstream rc(dir + "/rc");
    rc << "PS1='$ '\nunset PROMPT_COMMAND\n";
    return "bash --noprofile --rcfile " + test::shell_quote(dir + "/rc") + " -i";
  }

  bool start() {
    if (!pane.started() || !pane.wait_for("$")) return false;
    pane.send_text("stty -g > before; sh -c 'echo $$ > pid; exec " + test::qlwn_binary() +
                   "'; stty -g > after; echo FINI\"\"SHED");
    pane.send_keys("Enter");
    if (!pane.wait_until([&] { return fullscreen(pane) && test::shows_main_menu(pane); })) return false;
    pid = std::atoi(test::file_bytes(dir.file("pid")).c_str());
    return pid > 1;
  }

  test::ScratchDir dir;
  TmuxSession pane;
  pid_t pid = -1;
};

TEST(Signals, PipeAndFileSizeSignalsAreIgnoredAndOthersRestoreTheTerminal) {
  REQUIRE_TMUX();
  for (int ending : {SIGUSR1, SIGALRM, SIGUSR2}) {
    SignalPane sp;
    ASSERT_TRUE(sp.start()) << sp.pane.text();
    for (int harmless : {SIGPIPE, SIGXFSZ}) ASSERT_EQ(::kill(sp.pid, harmless), 0);
    // Still running and still taking keys.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(sp.pid, 0), 0) << "ended by an ignored signal";
    ASSERT_TRUE(test::press(sp.pane, "Right")) << sp.pane.text();
    EXPECT_TRUE(fullscreen(sp.pane));

    ASSERT_EQ(::kill(sp.pid, ending), 0);
    ASSERT_TRUE(sp.pane.wait_for("FINISHED")) << ending << "\n" << sp.pane.text();
    EXPECT_FALSE(fullscreen(sp.pane));
    EXPECT_EQ(sp.pane.query("#{cursor_flag}"), "1") << ending;  // the cursor is shown again
    std::string before = test::file_bytes(sp.dir.file("before"));
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(test::file_bytes(sp.dir.file("after")), before) << ending;
  }
}

}  // namespace
}  // namespace qlwn
