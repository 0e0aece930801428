// The document viewers on a real terminal (tmux, 80x25), as a new user
// meets them.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "support/headless_program.h"
#include "support/tmux_session.h"

namespace qlwn {
namespace {

using test::TmuxSession;

// The viewers lie beside the main program, so its directory is reused. Without a slash rfind gives
// npos, npos + 1 wraps to 0, and the bare name is returned.
std::string viewer_binary(const std::string& name) {
  std::string qlwn = test::qlwn_binary();
  return qlwn.substr(0, qlwn.rfind('/') + 1) + name;
}

// tmux can report a dead pane only while it keeps one whose program has ended, so this relies on
// remain-on-exit in the session.
bool pane_ended(TmuxSession& t) { return t.query("#{pane_dead}") == "1"; }

// The first document row, in capitals (the search ignores case).
std::string top_text_row(TmuxSession& t) {
  // Row 0 is the heading. A capture that is still too short gives an empty row, so a caller's wait
  // just tries again.
  auto lines = t.lines();
  std::string row = lines.size() > 1 ? lines[1] : "";
  for (char& c : row) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return row;
}

// A macro, since GTEST_SKIP returns from the function it stands in and must therefore expand in
// the test body itself.
#define REQUIRE_TMUX() \
  if (!test::tmux_available()) GTEST_SKIP() << "tmux is not installed"

TEST(ViewerOnTerminal, CatalogueJumpSearchAndQuit) {
  REQUIRE_TMUX();
  std::string dir = test::make_temp_dir("tmux-kvtinfo");
  // The sleep keeps the shell alive after the viewer ends, so that its exit status can still be
  // read from the screen.
  TmuxSession t(test::shell_quote(viewer_binary("kvtinfo")) + "; echo EXIT=$?; sleep 60", dir);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for("Row=0001,Col=001")) << t.text();
  auto lines = t.lines();
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_NE(lines[0].find("KVTINFO  KVT Publishing product catalogue"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[24].substr(0, 36), "Esc=Quit,T=Print,F=Find,C=Cont,Keys=");
  EXPECT_NE(lines[24].find("\u2191,\u2193,\u2192,\u2190"), std::string::npos) << lines[24];  // the arrows
  EXPECT_EQ(t.cells()[2][20].bg, 4);  // the catalogue's blue page

  t.send_keys("F2");
  ASSERT_TRUE(t.wait_until([&] { return top_text_row(t).find("QUILLON, THE FORMS DESIGNER") != std::string::npos; }))
      << t.text();

  t.send_text("f");
  ASSERT_TRUE(t.wait_for("Enter string:")) << t.text();
  t.send_text("tabulon db");
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return top_text_row(t).find("TABULON DB") != std::string::npos; })) << t.text();
  // TABULON DB is in the top row both before and after C, so only a change in the status row shows
  // that the search moved on.
  std::string first = t.lines()[24];
  t.send_text("c");
  ASSERT_TRUE(t.wait_until([&] { return t.lines()[24] != first; })) << t.text();
  EXPECT_NE(top_text_row(t).find("TABULON DB"), std::string::npos) << t.text();

  t.send_keys("Escape");
  ASSERT_TRUE(t.wait_for("EXIT=0")) << t.text();
  EXPECT_EQ(t.query("#{alternate_on}"), "0");
}

TEST(ViewerOnTerminal, FontNotesPrintToAFile) {
  REQUIRE_TMUX();
  std::string dir = test::make_temp_dir("tmux-fontnotes");
  TmuxSession t(test::shell_quote(viewer_binary("fontnotes")), dir);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_for("Row=0001,Col=001")) << t.text();
  EXPECT_NE(t.lines()[0].find("FONTNOTES"), std::string::npos);
  t.send_keys("F6");
  ASSERT_TRUE(t.wait_until([&] { return top_text_row(t).find("CHOOSING FONTS IN A FORM") != std::string::npos; }))
      << t.text();
  t.send_text("t");
  ASSERT_TRUE(t.wait_for("ENTER:")) << t.text();
  t.send_text("notes.txt");
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return top_text_row(t).find("CHOOSING FONTS") != std::string::npos; })) << t.text();
  // The viewer writes from its own process, hence the wait above before the file is opened.
  std::ifstream f(dir + "/notes.txt", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  std::string printed = s.str();
  EXPECT_EQ(printed.substr(0, 5), "~17\r\n");
  EXPECT_NE(printed.find("~#6~1E  CHOOSING FONTS IN A FORM~17\r\n"), std::string::npos);
  t.send_keys("Escape");
  // No shell command follows the viewer here, so the pane ends with it.
  ASSERT_TRUE(t.wait_until([&] { return pane_ended(t); })) << t.text();
}

}  // namespace
}  // namespace qlwn
