/*
 * Drives the document viewer with scripted keys on a headless platform and compares the text,
 * colours and status line it leaves on the screen. Screen tests go through ViewerRun, which
 * replays its whole key history in a fresh viewer, so a second run seems to go on where the first
 * one stopped. A script without Esc ends in ScriptExhausted, and the screen is then examined as it
 * stood at that moment. The print tests also call the output functions directly; they change the
 * current directory and the printer variables of the process, so both are put back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/headless_platform.h"
#include "support/headless_program.h"
#include "viewer/document.h"
#include "viewer/print_document.h"
#include "viewer/viewer.h"

namespace qlwn::viewer {
namespace {

// The text ends in a line end, so its line table has one entry more than it has lines: 50 lines
// give 51 entries.
std::string numbered_lines(int n, int first = 1) {
  std::string text;
  for (int i = first; i < first + n; ++i) text += "Line " + std::to_string(i) + "\r\n";
  return text;
}

// A viewer on the headless platform: keys in, screen out. Each run adds
// keys to those given before and runs a fresh viewer over all of them.
struct ViewerRun {
  explicit ViewerRun(std::string text) : doc(make_document("Test heading", std::move(text))) {}
  HeadlessPlatform platform;
  OwnedDocument doc;
  std::string history;
  // Set only when run_viewer returns, which takes Esc or a refused document; running out of keys
  // leaves it and status untouched.
  bool finished = false;
  int status = -1;

  ViewerRun& run(const std::string& keys) {
    history += " " + keys;
    // A new platform drops the old screen and any unread keys, so what is seen afterwards comes
    // from this replay alone.
    platform = HeadlessPlatform();
    platform.type(history);
    try {
      status = run_viewer(platform, doc.view());
      finished = true;
    } catch (const ScriptExhausted&) {}
    return *this;
  }
  std::string row(int r) const { return platform.row_text(r); }
  // Cuts the first col columns, then the blanks at the end. For a blank row find_last_not_of gives
  // npos, npos + 1 is 0, and the result is empty.
  std::string trimmed_row(int r, int col = 0) const {
    std::string s = row(r).substr(col);
    return s.erase(s.find_last_not_of(' ') + 1);
  }
  uint8_t attr(int r, int c) const { return platform.screen().at(r, c).attr; }
  // The key help takes columns 0 to 62; "Row=0001,Col=001" is the 16 characters after it.
  std::string status_numbers() const { return row(STATUS_ROW).substr(63, 16); }
};

// The numbers as the status line shows them, counted from 1, so the start of a document is rc(1,
// 1).
std::string rc(int row, int col) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Row=%04d,Col=%03d", row, col);
  return buf;
}

TEST(ViewerDocument, LineTable) {
  struct Case {
    std::string text;
    std::vector<uint32_t> table;
  };
  // The table holds the start of each line and closes with the end of the text. In "a\r\nb" the
  // lines start at 0 and 3 and the text ends at 4. A \x1a byte ends the text early, and nothing
  // after it is counted.
  const Case cases[] = {
      {"", {0}},
      {"a\r\nb\r\n", {0, 3, 6}},
      {"a\r\nb", {0, 3, 4}},
      {"a\r\n\r\nc\r\n\x1a", {0, 3, 5, 8}},
      {"a\r\n\x1a junk after the end", {0, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(build_line_table(c.text), c.table) << c.text;
  OwnedDocument d = make_document("h", "ab\r\ncd\r\n");
  EXPECT_EQ(d.view().line(1), "cd");
  // Entry 2 is the closing one, at the end of the text, and reads as an empty line.
  EXPECT_EQ(d.view().line(2), "");
  EXPECT_EQ(d.heading.size(), 80u);
}

TEST(ViewerDocument, DamagedTableIsRefused) {
  OwnedDocument d = make_document("h", "ab\r\ncd\r\n");
  // The text is 8 bytes long and its proper table is {0, 4, 8}. Here 9 points past the end and 4
  // runs backwards; the viewer must return 1 instead of reading by such offsets.
  d.table = {0, 9, 4};
  HeadlessPlatform platform;
  EXPECT_EQ(run_viewer(platform, d.view()), 1);
  // An empty table is refused too: even an empty text has the one entry 0.
  d.table.clear();
  EXPECT_EQ(run_viewer(platform, d.view()), 1);
}

TEST(Viewer, StartScreen) {
  ViewerRun v(numbered_lines(30));
  v.run("");
  EXPECT_EQ(v.trimmed_row(0), "Test heading");
  EXPECT_EQ(v.attr(0, 0), 0x0F);
  EXPECT_EQ(v.trimmed_row(1), "Line 1");
  // Rows 1 to 23 show the document, between the heading in row 0 and the status line in row 24.
  EXPECT_EQ(v.trimmed_row(23), "Line 23");
  EXPECT_EQ(v.row(24), status_line(0, 0));
  EXPECT_EQ(status_line(0, 0),
            "Esc=Quit,T=Print,F=Find,C=Cont,Keys=\x18,\x19,\x1A,\x1B,PgUp,PgDn,Home,End,Row=0001,Col=001 ");
  EXPECT_EQ(v.attr(24, 0), 0x0F);
}

// The keys may bring the last line up to row 23 but no higher, so with 100 lines the top line
// stops at 100 - 22 = 78. PgDn moves 22 lines and keeps one in view: 1, 23, 45, 67, and the
// fourth, which would reach 89, is held at 78.
TEST(Viewer, VerticalMovesKeepTheTopLineInRange) {
  struct Case {
    int lines;
    const char* keys;
    int row;  // top line + 1 afterwards
  };
  // clang-format off
  const Case cases[] = {
      {10, "Down", 1},  {10, "PgDn", 1},  {10, "End", 1}, {10, "Up", 1}, {10, "PgUp", 1},
      {23, "Down", 1},  {23, "End", 1},   {24, "Down", 2}, {24, "Down Down", 2}, {24, "End", 2},
      {100, "Down", 2}, {100, "Down Up", 1}, {100, "PgDn", 23}, {100, "PgDn PgDn PgDn PgDn", 78},
      {100, "End", 78}, {100, "End PgDn", 78}, {100, "End Down", 78}, {100, "Down PgUp", 1},
      {100, "PgDn PgDn PgUp", 23}, {100, "End Home", 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    ViewerRun v(numbered_lines(c.lines));
    v.run(c.keys);
    EXPECT_EQ(v.status_numbers(), rc(c.row, 1)) << c.lines << " lines, " << c.keys;
    EXPECT_EQ(v.trimmed_row(1), "Line " + std::to_string(c.row)) << c.lines << " lines, " << c.keys;
  }
}

// Down uncovers the bottom row and Up the top row, so this script draws at both edges. Row 22 is
// checked as well, to notice a new line drawn one row off.
TEST(Viewer, ScrollingDrawsTheNewLine) {
  ViewerRun v(numbered_lines(100));
  v.run("Down Down Up");
  EXPECT_EQ(v.trimmed_row(1), "Line 2");
  EXPECT_EQ(v.trimmed_row(23), "Line 24");
  EXPECT_EQ(v.trimmed_row(22), "Line 23");
}

// Each Right adds 20, so 51 of them reach 1020. The column shown would be 1021, of which three
// digits fit: 021.
TEST(Viewer, HorizontalOffsetStaysWithin0To1020) {
  std::string keys;
  for (int i = 0; i < 51; ++i) keys += "Right ";
  ViewerRun v(numbered_lines(30));
  v.run(keys);
  EXPECT_EQ(v.status_numbers(), rc(1, 21));  // offset 1020, shown as 1021's lowest digits
  v.run("Right");
  EXPECT_EQ(v.status_numbers(), rc(1, 21));
  // From 1020 three steps back give 960, shown as 961. Had the 52nd Right been counted without
  // being shown, this would read 981.
  v.run("Left Left Left");
  EXPECT_EQ(v.status_numbers(), rc(1, 961));
  ViewerRun w(numbered_lines(30));
  // The first Left does nothing at offset 0; the rest go to 20, 40 and back to 20.
  w.run("Left Right Right Left");
  EXPECT_EQ(w.status_numbers(), rc(1, 21));
}

TEST(Viewer, DownWhileScrolledRightDrawsTheNewLineScrolled) {
  std::string text;
  // The twenty dots are exactly one step of Right, so a line drawn without the offset would show
  // dots instead of its number.
  for (int i = 1; i <= 40; ++i) text += std::string(20, '.') + "Line " + std::to_string(i) + "\r\n";
  ViewerRun v(text);
  v.run("Right Down");
  EXPECT_EQ(v.trimmed_row(23), "Line 24");
  EXPECT_EQ(v.trimmed_row(1), "Line 2");
}

// A tilde and two hex digits set the colour and take no room on the screen. "~~" shows one tilde,
// and the "1E" after it is then plain text. "~#" disappears with the character behind it. A tilde
// before a single hex digit is dropped, as in "~7 x", while one before another letter or at the
// end of the line is shown.
TEST(Viewer, MarkUp) {
  struct Case {
    std::string line;
    std::string shown;
    uint8_t attr_of_last = 7;  // attribute of the last character shown
  };
  // clang-format off
  const Case cases[] = {
      {"a~~b", "a~b"},
      {"~7 x", "7 x"},
      {"~G0", "~G0"},
      {"x~1Eab", "xab", 0x1E},
      {"~#1text", "text"},
      {"end~", "end~"},
      {"end~#", "end"},
      {"~4", "4"},
      {"~~1E", "~1E"},
  };
  // clang-format on
  for (const Case& c : cases) {
    ViewerRun v(c.line + "\r\n");
    v.run("");
    EXPECT_EQ(v.trimmed_row(1), c.shown) << c.line;
    // The last character is the one to test because a colour code acts only on what follows it: in
    // "x~1Eab" the x still has attribute 7.
    EXPECT_EQ(v.attr(1, static_cast<int>(c.shown.size()) - 1), c.attr_of_last) << c.line;
  }
}

// The offset counts source characters, mark-up included. Right skips 20 of them: in the first line
// "~1E" and 17 letters, leaving 23 of 40, and in the second 19 letters and the tilde, leaving
// "4Fcd" as plain text.
TEST(Viewer, MarkUpInTheSkippedPartIsNotApplied) {
  ViewerRun v("~1E" + std::string(40, 'a') + "\r\n" + std::string(19, 'b') + "~4Fcd\r\n");
  v.run("");
  EXPECT_EQ(v.attr(1, 0), 0x1E);
  EXPECT_EQ(v.attr(2, 19), 0x4F);
  v.run("Right");
  EXPECT_EQ(v.trimmed_row(1), std::string(23, 'a'));
  // "~1E" was skipped: the colour left by the first drawing runs on.
  EXPECT_EQ(v.attr(1, 0), 0x4F);
  EXPECT_EQ(v.trimmed_row(2), "4Fcd");  // the tilde was skipped with the offset
  EXPECT_EQ(v.attr(2, 0), 0x4F);
}

TEST(Viewer, ColourRunsOnUntilHome) {
  std::string text = "~1Fstart\r\n";
  for (int i = 1; i < 40; ++i) text += i == 5 ? "~4Ered\r\n" : "plain\r\n";
  ViewerRun v(text);
  v.run("");
  EXPECT_EQ(v.attr(1, 79), 0x1F);  // blanked in the opening colour
  EXPECT_EQ(v.attr(2, 0), 0x1F);
  EXPECT_EQ(v.attr(7, 0), 0x4E);
  // Column 79 lies beyond the word "start", so it keeps the colour in which the row was blanked
  // before its own "~1F" was read. That shows which colour the redraw began with; Home, below,
  // goes back to the opening one.
  v.run("PgDn PgUp");
  EXPECT_EQ(v.attr(1, 79), 0x4E);  // the colour ran on into the redraw
  v.run("PgDn Home");
  EXPECT_EQ(v.attr(1, 79), 0x1F);
  EXPECT_EQ(v.attr(2, 0), 0x1F);
}

std::string find_text() {
  std::string text = "intro\r\n";
  for (int i = 1; i < 40; ++i) {
    if (i == 10)
      text += "The QUILLON and Quillon again\r\n";
    else if (i == 20)
      text += "quiLLon once more\r\n";
    else if (i == 25)
      text += "Qu~1Fillon broken by mark-up\r\n";
    else
      text += "filler " + std::to_string(i) + "\r\n";
  }
  return text;
}

TEST(Viewer, FindAndContinue) {
  struct Case {
    const char* keys;
    int row;
  };
  const Case cases[] = {
      {"F \"quillon\" Enter", 11},
      {"F \"quillon\" Enter C", 21},
      {"F \"quillon\" Enter C C", 11},  // round from the top again
      {"F \"QUILLON AND\" Enter", 11},
      {"F \"quillon\" Esc", 1},
      {"F \"nowhere\" Enter", 1},
      {"F Enter", 1},
      {"C", 1},  // nothing to continue
      {"PgDn F \"intro\" Enter", 1},
      {"f \"quillon\" Enter End F Enter", 21},  // the field keeps its text
      {"Right F \"quillon\" Enter", 11},
  };
  for (const Case& c : cases) {
    ViewerRun v(find_text());
    v.run(c.keys);
    EXPECT_EQ(v.status_numbers(), rc(c.row, 1)) << c.keys;
  }
}

// A jump puts the mark itself at the top left. "~#2" has four blanks before it, so the column
// reads 5, and as the mark is not shown the row begins with "Section two". In "~~#5" the first two
// characters are a plain tilde, so F5 finds nothing and the view stays.
TEST(Viewer, JumpMarks) {
  std::string text = "~#3 first line mark\r\n";
  for (int i = 1; i < 60; ++i) {
    if (i == 30)
      text += "    ~#2Section two\r\n";
    else if (i == 40)
      text += std::string(1500, '.') + "~#4far\r\n";
    else if (i == 45)
      text += "~~#5 not a mark\r\n";
    else
      text += "text\r\n";
  }
  struct Case {
    const char* keys;
    int row, col;
  };
  // clang-format off
  const Case cases[] = {
      {"F2", 31, 5},
      {"F2 F2", 31, 5},
      {"F4", 41, 21},  // the offset stops at 1020
      {"F5", 1, 1},
      {"F9", 1, 1},
      {"End F3", 1, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    ViewerRun v(text);
    v.run(c.keys);
    EXPECT_EQ(v.status_numbers(), rc(c.row, c.col)) << c.keys;
  }
  ViewerRun v(text);
  v.run("F2");
  EXPECT_EQ(v.trimmed_row(1), "Section two");
}

TEST(Viewer, GoToLine) {
  struct Case {
    const char* keys;
    int row;
  };
  // clang-format off
  const Case cases[] = {
      {"N \"5\" Enter", 5},
      {"PgDn N \"0000\" Enter", 1},
      {"N \" 12\" Enter", 12},
      {"N \"51\" Enter", 50},   // the entry count: the last line, not past it
      {"N \"52\" Enter", 1},    // beyond the end: nothing
      {"N \"9999\" Enter", 1},
      {"N \"1a\" Enter", 1},
      {"N Enter", 1},
      {"N \"7\" Esc", 1},
      {"n \"7\" Enter", 7},
      {"Ctrl+N \"7\" Enter", 7},
      {"Alt+N \"7\" Enter", 7},
      {"N \"12345\" Enter", 1},  // the field holds four digits; 1234 is past the end
  };
  // clang-format on
  for (const Case& c : cases) {
    ViewerRun v(numbered_lines(50));
    v.run(c.keys);
    EXPECT_EQ(v.status_numbers(), rc(c.row, 1)) << c.keys;
  }
}

TEST(Viewer, InputFieldEditing) {
  struct Case {
    const char* keys;
    const char* text;
  };
  // Typing replaces characters until Ins is pressed: with the cursor on b, X turns "abc" into
  // "aXc", or into "aXbc" after Ins. Home and End both empty the field here. Right at the end adds
  // a blank, and Left takes the cursor back onto it. Control codes and codes above 126 are
  // ignored.
  const Case cases[] = {
      {"\"abc\"", "abc"},
      {"\"abc\" Left Left \"X\"", "aXc"},
      {"\"abc\" Left Left Ins \"X\"", "aXbc"},
      {"\"abc\" Backspace", "ab"},
      {"\"abc\" Left Del", "ab"},
      {"\"abc\" Home", ""},
      {"\"abc\" End \"d\"", "d"},
      {"\"ab\" Right \"c\"", "ab c"},
      {"\"ab\" Right Left \"c\"", "abc"},
      {"\"a\" Ctrl+A #127 #200 Tab \"b\"", "ab"},
  };
  for (const Case& c : cases) {
    ViewerRun v(numbered_lines(5));
    // No Enter follows, so the keys run out while the field is open and its contents can be read
    // from row 24.
    v.run(std::string("F ") + c.keys);
    EXPECT_EQ(v.trimmed_row(24, 15), c.text) << c.keys;
    EXPECT_EQ(v.row(24).substr(0, 13), "Enter string:");
    EXPECT_EQ(v.attr(24, 15), 0x70);
    // The field covers columns 15 to 77; column 78 already has the colour of the status line.
    EXPECT_EQ(v.attr(24, 77), 0x70);
    EXPECT_EQ(v.attr(24, 78), 0x0F);
  }
  ViewerRun v(numbered_lines(5));
  v.run("N \"12345\"");
  EXPECT_EQ(v.trimmed_row(24, 19), "1234");
}

TEST(Viewer, LetterCommandsInAnyCase) {
  for (const char* key : {"F", "f", "Ctrl+F", "Alt+F"}) {
    ViewerRun v(numbered_lines(5));
    v.run(key);
    EXPECT_EQ(v.row(24).substr(0, 13), "Enter string:") << key;
  }
}

TEST(Viewer, EscLeavesTheDocumentOnScreen) {
  ViewerRun v(numbered_lines(30));
  v.run("Down Esc");
  // Needed before the rest, since a run that merely ran out of keys would leave a screen as well.
  ASSERT_TRUE(v.finished);
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.trimmed_row(1), "Line 2");
  EXPECT_EQ(v.trimmed_row(24), "");
  EXPECT_EQ(v.attr(24, 0), 0x07);
  EXPECT_EQ(v.platform.screen().cursor_row, 23);
  EXPECT_EQ(v.platform.screen().cursor_col, 0);
  EXPECT_FALSE(v.platform.fullscreen());
}

// Runs with the current directory changed, for the printer files.
struct InDirectory {
  // The old directory is stored before the change, and the destructor returns to it even when a
  // failed ASSERT leaves the test early.
  explicit InDirectory(const std::string& dir) : old(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(old); }
  std::filesystem::path old;
};

// A file that cannot be opened reads as empty, so the comparison fails rather than the read.
std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void write_file(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Holds colour codes, CR LF pairs and the end mark, which must all reach the file unchanged.
const std::string PRINTED = "~1Ecoloured~07\r\nsecond line\r\n\x1a";

TEST(ViewerPrint, WritesExactlyTheDocumentBytes) {
  std::string dir = test::make_temp_dir("viewer-print");
  std::string path = dir + "/out.txt";
  // If the file were not cut to the new length, old x bytes would remain behind the document.
  write_file(path, std::string(5000, 'x'));  // longer than the document
  ViewerRun v(PRINTED);
  v.run("T");
  EXPECT_EQ(v.trimmed_row(2), "  If you want to write to a file enter the file name.");
  EXPECT_EQ(v.trimmed_row(3), "  If you want to print the file enter LPT1 or LPT2");
  EXPECT_EQ(v.row(5).substr(0, 9), "  ENTER: ");
  EXPECT_EQ(v.attr(5, 9), 0x70);
  // The history now begins with T, so this run opens the print form again and then fills it in.
  v.run("\"" + path + "\" Enter");
  EXPECT_EQ(read_file(path), PRINTED);
  EXPECT_EQ(v.row(24), status_line(0, 0));
  EXPECT_EQ(v.trimmed_row(1), "coloured");
  std::filesystem::remove_all(dir);
}

TEST(ViewerPrint, Targets) {
  std::string dir = test::make_temp_dir("viewer-sink");
  InDirectory in(dir);
  ::unsetenv("QLWN_LPT1");
  ::unsetenv("QLWN_LPT2");

  // Names of printers may be in any case, with blanks around them or a colon behind. With the
  // variable unset the output goes to LPT1.PRN in the current directory, which is why the test
  // works in one of its own.
  EXPECT_TRUE(print_document_to("lpt1", "one"));
  EXPECT_TRUE(print_document_to(" LPT1: ", "two"));
  EXPECT_EQ(read_file("LPT1.PRN"), "onetwo");  // a printer is appended to

  ::setenv("QLWN_LPT2", (dir + "/printer2").c_str(), 1);
  EXPECT_TRUE(print_document_to("LPT2", "abc"));
  EXPECT_EQ(read_file(dir + "/printer2"), "abc");

  ::setenv("QLWN_LPT2", ("|tee " + dir + "/piped").c_str(), 1);
  // A value starting with "|" is a command that receives the text on its standard input. If the
  // program cannot be started, as in the next case, the call reports failure.
  EXPECT_TRUE(print_document_to("LPT2", "through a pipe"));
  EXPECT_EQ(read_file(dir + "/piped"), "through a pipe");
  ::setenv("QLWN_LPT2", "|/nonexistent/program", 1);
  EXPECT_FALSE(print_document_to("LPT2", "lost"));
  ::unsetenv("QLWN_LPT2");

  EXPECT_FALSE(print_document_to("missing-dir/file", "x"));
  EXPECT_FALSE(print_document_to("   ", "x"));
  EXPECT_FALSE(print_document_to(dir, "x"));  // a directory
  EXPECT_TRUE(print_document_to("/dev/null", "x"));
  // The device must still be a device: writing goes through the existing file and does not put a
  // new one in its place.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

  // A link is followed: the file it names gets the text, the link stays.
  write_file("target", "old content that is longer");
  std::filesystem::create_symlink("target", "link");
  EXPECT_TRUE(print_document_to("link", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink("link"));
  EXPECT_EQ(read_file("target"), "new");
  ::chmod("target", 0640);
  // The permission bits survive, which they need not do if a new file replaced the old.
  EXPECT_TRUE(print_document_to("target", "again"));
  struct stat st {};
  ::stat("target", &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // A FIFO without a reader fails at once instead of hanging.
  ::mkfifo("fifo", 0600);
  EXPECT_FALSE(print_document_to("fifo", "x"));

  // PRN is another name for printer 1, and 1 to 4 are the printers known. Zero means that the name
  // is not a printer, as with LPT1.TXT, which only begins like one.
  EXPECT_EQ(printer_number("PRN"), 1);
  EXPECT_EQ(printer_number("lpt4"), 4);
  EXPECT_EQ(printer_number("LPT5"), 0);
  EXPECT_EQ(printer_number("LPT1.TXT"), 0);
  // Leaves the directory before it is deleted; the destructor of in then merely sets the same path
  // again.
  std::filesystem::current_path(in.old);
  std::filesystem::remove_all(dir);
}

// The shipped documents: every function key finds its own section.
TEST(ViewerDocuments, EveryJumpKeyReachesASection) {
  for (const char* name : {"catalogue", "font_notes"}) {
    std::string source = read_file(std::string(QLWN_SOURCE_DIR) + "/data/docs/" + name + ".txt");
    ASSERT_FALSE(source.empty()) << name;
    std::string heading = source.substr(0, source.find('\n'));
    std::string text;
    // The source files end lines with LF alone, while the line table is built for CR LF, so a CR
    // is put in. The heading line and its LF are left out of the text.
    for (char c : source.substr(heading.size() + 1)) {
      if (c == '\n') text += '\r';
      text += c;
    }
    EXPECT_LE(heading.size(), 80u);
    std::set<std::string> rows;
    for (int f = 1; f <= 10; ++f) {
      ViewerRun v(text);
      v.run("F" + std::to_string(f));
      std::string at = v.status_numbers();
      // A key without a mark leaves the view at row 1, column 1, so a section must not begin
      // there.
      EXPECT_NE(at, rc(1, 1)) << name << " F" << f;
      EXPECT_EQ(at.substr(8), ",Col=001") << name << " F" << f;
      rows.insert(at);
    }
    // Ten different positions mean that no two keys lead to the same section.
    EXPECT_EQ(rows.size(), 10u) << name;
    ViewerRun v(text);
    v.run("");
    EXPECT_EQ(v.attr(1, 79), 0x17) << name;  // the document's opening colour
  }
}

}  // namespace
}  // namespace qlwn::viewer
