// A new user on a real terminal (tmux, 80x25) draws with the line graphics
// commands: a box around a marked block, a grid in another, two crossing
// lines joined by the patch, a corner walked with Alt+G; the saved file's
// bytes hold exactly that drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_file_codec.h"
#include "support/form_cells.h"
#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

constexpr int LINES = 12;
constexpr int COLUMNS = 40;

// Puts the cursor on a form cell: Ctrl+Home, then one key at a time.
bool move_to(TmuxSession& t, int line, int column) {
  if (!test::press(t, "C-Home") && t.text().find("Line:  1  Column:  1") == std::string::npos) return false;
  for (int i = 0; i < line; ++i)
    if (!test::press(t, "Down")) return false;
  for (int i = 0; i < column; ++i)
    if (!test::press(t, "Right")) return false;
  return true;
}

// Sends a key whose effect may show only in colours (block marks) and waits
// until the pane has changed.
bool press_coloured(TmuxSession& t, const std::string& key) {
  std::string before = t.escaped();
  t.send_keys(key);
  return t.wait_until([&] { return t.escaped() != before; }, 5000);
}

// The form as the file stores it: `columns` characters, then `columns` flag
// bytes, line after line, all in the run-length code after the "B" tag.
struct FileBody {
  std::string header;  // the bytes before the "B" tag
  std::vector<std::string> lines;
  std::vector<std::string> flags;
  bool ends_with_end_mark = false;
};

FileBody read_body(const std::string& bytes) {
  FileBody body;
  // V version lines columns type, I length text, F 20 bytes, then B.
  size_t at = 5;
  if (bytes.size() < at + 2) return body;
  at += 2 + static_cast<uint8_t>(bytes[at + 1]);
  at += 1 + PrintDefaults::SIZE;
  if (bytes.size() <= at || bytes[at] != 'B') return body;
  body.header = bytes.substr(0, at);
  FormByteReader reader(reinterpret_cast<const uint8_t*>(bytes.data()) + at + 1, bytes.size() - at - 1);
  for (int line = 0; line < LINES; ++line) {
    std::string chars(COLUMNS, '\0');
    std::string flags(COLUMNS, '\0');
    if (!reader.coded_span(reinterpret_cast<uint8_t*>(chars.data()), COLUMNS) ||
        !reader.coded_span(reinterpret_cast<uint8_t*>(flags.data()), COLUMNS))
      return body;
    body.lines.push_back(chars);
    body.flags.push_back(flags);
  }
  uint8_t end = 0;
  body.ends_with_end_mark = reader.raw(end) && end == TAG_END && !reader.raw(end);
  return body;
}

// A line of the form: the glyphs placed at their columns, blanks elsewhere.
std::string form_line(std::vector<std::pair<int, std::string>> pieces) {
  std::string line(COLUMNS, ' ');
  for (const auto& [column, glyphs] : pieces) {
    std::string cells = test::to_cp437(glyphs);
    line.replace(static_cast<size_t>(column), cells.size(), cells);
  }
  return line;
}

TEST(LineGraphicsOnTerminal, BoxGridPatchedLinesAndAWalkAreSaved) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-graphics");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  // Create / TypeName: GRID, 12 lines by 40 columns.
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "grid"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form (2-132)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "12"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line(8-248)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "40"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Size: 12Lx40C")) << t.text();

  // A box around the block from (1, 1) to (5, 12).
  ASSERT_TRUE(move_to(t, 1, 1));
  ASSERT_TRUE(press_coloured(t, "M-s"));
  ASSERT_TRUE(move_to(t, 5, 12));
  ASSERT_TRUE(press_coloured(t, "M-e"));
  t.send_keys("C-b");
  ASSERT_TRUE(t.wait_for("OK to draw the box")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("OK to draw the box") == std::string::npos; })) << t.text();

  // A grid with steps 2 and 4 in the block from (1, 20) to (5, 32).
  ASSERT_TRUE(move_to(t, 1, 20));
  ASSERT_TRUE(press_coloured(t, "M-s"));
  ASSERT_TRUE(move_to(t, 5, 32));
  ASSERT_TRUE(press_coloured(t, "M-e"));
  t.send_keys("M-k");
  ASSERT_TRUE(t.wait_for("OK to draw the grid (Y/N)?")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Vertical step for lines (1-9)?")) << t.text();
  t.send_keys("2");
  ASSERT_TRUE(t.wait_for("Horziontal step for lines (1-9)?")) << t.text();
  t.send_keys("4");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Draw Grid") == std::string::npos; })) << t.text();
  ASSERT_TRUE(press_coloured(t, "M-h"));  // hide the block marks

  // A horizontal line on line 8 and a vertical one across it, then patch.
  for (auto [line, column] : {std::pair{8, 2}, {8, 14}, {7, 8}, {10, 8}}) {
    ASSERT_TRUE(move_to(t, line, column));
    std::string before = t.text();
    t.send_keys("F5");
    // The second press of each pair draws; the first changes nothing shown.
    if (column == 14 || line == 10) {
      ASSERT_TRUE(t.wait_until([&] { return t.text() != before; })) << t.text();
    }
  }
  t.send_keys("M-p");
  ASSERT_TRUE(t.wait_for("Patch the form anyways")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("\u2500\u2500\u253C\u2500\u2500")) << t.text();  // ──┼── on the screen

  // The walkaround: pen G from (7, 22), right twice and down twice, then Esc.
  ASSERT_TRUE(move_to(t, 7, 22));
  t.send_keys("M-g");
  ASSERT_TRUE(t.wait_for("Graphic Walk-Around: G=Graphics")) << t.text();
  for (const char* key : {"g", "Right", "Right", "Down", "Down"}) ASSERT_TRUE(test::press(t, key)) << key;
  ASSERT_TRUE(test::press_alone(t, "Escape", "F10->Editor Menu")) << t.text();

  // Save with Alt+X.
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
  ASSERT_TRUE(test::type_text(t, "Lines"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(t.wait_for("ResumeEd")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
  ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();

  FileBody body = read_body(test::file_bytes(dir.file("GRID.FRM")));
  EXPECT_EQ(body.header.substr(0, 5), std::string("V\0\x0C\x28M", 5));
  EXPECT_EQ(body.header.substr(5, 7), std::string("I\x05Lines"));
  ASSERT_EQ(body.lines.size(), static_cast<size_t>(LINES));
  EXPECT_TRUE(body.ends_with_end_mark);
  const std::vector<std::string> expected = {
      form_line({}),
      form_line({{1, "┌──────────┐"}, {20, "┌───┬───┬───┐"}}),
      form_line({{1, "│          │"}, {20, "│   │   │   │"}}),
      form_line({{1, "│          │"}, {20, "├───┼───┼───┤"}}),
      form_line({{1, "│          │"}, {20, "│   │   │   │"}}),
      form_line({{1, "└──────────┘"}, {20, "└───┴───┴───┘"}}),
      form_line({}),
      form_line({{8, "│"}, {22, "──┐"}}),
      form_line({{2, "──────┼──────"}, {24, "│"}}),
      form_line({{8, "│"}, {24, "│"}}),
      form_line({{8, "│"}}),
      form_line({}),
  };
  for (int line = 0; line < LINES; ++line) {
    EXPECT_EQ(test::to_utf8(body.lines[line]), test::to_utf8(expected[line])) << "line " << line;
    EXPECT_EQ(body.flags[line], std::string(COLUMNS, '\0')) << "line " << line;
  }
}

}  // namespace
}  // namespace qlwn
