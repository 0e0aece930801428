// A new user on a real terminal (tmux, 80x25) opens the product catalogue
// from the main menu (Manual / DocOnKVT), jumps to a section, searches, and
// comes back with Esc to the main menu on the same item.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

const char* const DOC_HELP = "KVTINFO.EXE - The latest sales documentation for KVT Publishing's packages.";

// The viewer's first document row, in capitals (its search ignores case).
std::string top_document_row(TmuxSession& t) {
  auto lines = t.lines();
  std::string row = lines.size() > 1 ? lines[1] : "";
  for (char& c : row) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return row;
}

TEST(DocOnKvtOnTerminal, CatalogueFromTheManualMenuAndBack) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-doconkvt");
  // qlwn finds the viewer beside itself (both are in the build directory).
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  t.send_keys("m");
  ASSERT_TRUE(t.wait_for("Quick start information")) << t.text();
  t.send_keys("d");
  ASSERT_TRUE(t.wait_for("Row=0001")) << t.text();
  EXPECT_NE(t.lines()[0].find("KVTINFO  KVT Publishing product catalogue"), std::string::npos) << t.text();
  EXPECT_EQ(t.text().find("Quillon v2.5"), std::string::npos) << t.text();  // the viewer has the screen

  // F2 jumps to the section about Quillon.
  t.send_keys("F2");
  ASSERT_TRUE(t.wait_until([&] {
    return top_document_row(t).find("QUILLON, THE FORMS DESIGNER") != std::string::npos;
  })) << t.text();
  std::string status = t.lines()[24];
  EXPECT_EQ(status.find("Row=0001"), std::string::npos) << status;

  // F, a text, Enter: the search moves to the first line holding it.
  t.send_text("f");
  ASSERT_TRUE(t.wait_for("Enter string:")) << t.text();
  ASSERT_TRUE(test::type_text(t, "tabulon db"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return top_document_row(t).find("TABULON DB") != std::string::npos; })) << t.text();

  // Esc leaves the viewer: the main menu is back on Manual / DocOnKVT.
  t.send_keys("Escape");
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();
  ASSERT_TRUE(t.wait_for(DOC_HELP)) << t.text();
  EXPECT_EQ(t.text().find("Row="), std::string::npos) << t.text();
  EXPECT_NE(test::background_of(t, "DocOnKVT"), test::background_of(t, "Support "));
  EXPECT_EQ(test::background_of(t, "Support "), test::background_of(t, "Qk Start"));

  // The menu takes keys again: Down moves to Support.
  t.send_keys("Down");
  ASSERT_TRUE(t.wait_for("SUPPORT.EXE - Support information")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "On-Line manual.  Use F1 in specific areas for more information."));
  ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();
}

}  // namespace
}  // namespace qlwn
