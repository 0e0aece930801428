#include "print/print_run.h"
#include "print/alignment_dot.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "print/print_setup.h"
#include "print/printer_types.h"
#include "print_fixture.h"
#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

using namespace std::string_literals;
using test::file_text;
using test::PrintFixture;
using test::seq;
using test::set_seq;

TEST(PrintRun, PlainTextOnTypeA) {
  PrintFixture f('A');
  EXPECT_EQ(f.print(), "\rABCDEFGH\r\n\r12345678\r\n");
}

TEST(PrintRun, TypeCFramesEveryLineWithItsSequences) {
  PrintFixture f('C');
  const std::string init = "\x18\x12\x1B\x41\x0C\x1B\x32\r";
  const std::string lpi6 = "\x1B\x41\x0C\x1B\x32";
  const std::string cpi10 = "\x12";
  const std::string exit = "\x12\x1B\x41\x0C\x1B\x32";
  EXPECT_EQ(f.print(), init + lpi6 + cpi10 + "\rABCDEFGH\r\n" + lpi6 + cpi10 + "\r12345678\r\n" + lpi6 + cpi10 + exit);
  // Small text and 8 lines per inch choose the other sequences; draft mode
  // sends Draft Quality.
  PrintFixture g('C');
  set_seq(g.config(), SEQ_DRAFT_QUALITY, "dq");
  set_seq(g.config(), SEQ_HIGH_QUALITY, "hq");
  g.options().small_text = true;
  g.options().six_lpi = false;
  g.options().eight_lpi = true;
  g.options().draft = true;
  const std::string lpi8 = seq(g.config(), SEQ_8_LPI);
  EXPECT_EQ(g.print(), init + lpi8 + "\x0F" + "dq" + "\rABCDEFGH\r\n" + lpi8 + "\x0F" + "dq" + "\r12345678\r\n" + lpi8 +
                           "\x0F" + exit);
}

TEST(PrintRun, BoldAndUnderlineAreOverprinted) {
  PrintFixture f('A');
  f.line(0, "ABCDEFGH");
  f.h.p().form.flag(0, 0) = CellFlags::Bold;
  f.h.p().form.flag(0, 1) = CellFlags::Underline;
  f.h.p().form.flag(0, 2) = CellFlags::Bold | CellFlags::Underline;
  f.h.p().form.cell(0, 3).ch = '~';
  f.h.p().form.flag(0, 3) = CellFlags::Bold;
  EXPECT_EQ(f.print(), "\rA C     "s + "\r __     " + "\r  _     " + "\r" + "ABC EFGH\r\n" + "\r12345678\r\n");
  // Only underline: one extra pass.
  PrintFixture g('A');
  g.line(1, "12345678", CellFlags::Underline);
  EXPECT_EQ(g.print(), "\rABCDEFGH\r\n\r________\r12345678\r\n");
}

TEST(PrintRun, UserAttributesSwitchCellByCell) {
  PrintFixture f('C');
  f.config().sequences[SEQ_PRINTER_INIT - 1] = Sequence{};
  f.config().sequences[SEQ_FORM_EXIT - 1] = Sequence{};
  f.config().sequences[SEQ_6_LPI - 1] = Sequence{};
  f.config().sequences[SEQ_10_CPI - 1] = Sequence{};
  Form& form = f.h.p().form;
  form.flag(0, 2) = CellFlags::Attr1;  // Italics on C..C
  form.flag(0, 3) = CellFlags::Attr1 | CellFlags::Attr4;
  form.flag(0, 4) = CellFlags::Attr4;
  form.flag(1, 7) = CellFlags::Attr2;  // still on at the end of the line
  const std::string on1 = "\x1B\x34", off1 = "\x1B\x35", on4 = "\x08\x1B\x57\x01", off4 = "\x1B\x57\x00"s;
  const std::string on2 = "\x1B\x53\x00"s, off2 = "\x1B\x54";
  EXPECT_EQ(f.print(),
            "\rAB" + on1 + "C" + on4 + "D" + off1 + "E" + off4 + "FGH\r\n" + "\r1234567" + on2 + "8\r\n" + off2);
}

TEST(PrintRun, LineGraphicsWithAndWithoutDraft) {
  const std::string graphics = "\xC4\xB3\xDA\xB0 \xDB\xDF\xE0";  // ─ │ ┌ ░ blank █ ▀ α
  struct Case {
    char type;
    bool draft;
    std::string line;
  };
  // clang-format off
  const Case cases[] = {
      {'B', false, "\xC4\xB3\xDA\xB0 \xDB\xDF "},  // the characters themselves; α sends its blank
      {'A', false, "-|-* #^ "},                  // type A's slots hold the draft translation
      {'B', true, "-|-* #^ "},                   // D: the translation table, never a sequence
  };
  // clang-format on
  for (const Case& k : cases) {
    PrintFixture f(k.type);
    f.line(0, graphics);
    f.options().draft = k.draft;
    EXPECT_EQ(f.print(), "\r" + k.line + "\r\n\r12345678\r\n") << k.type << k.draft;
  }
  // A graphics slot edited to several bytes sends them all.
  PrintFixture g('B');
  set_seq(g.config(), 0xC4 - 155, "<->");
  // clang-format off
  g.line(0, "\xC4" "BCDEFGH");
  // clang-format on
  EXPECT_EQ(g.print(), "\r<->BCDEFGH\r\n\r12345678\r\n");
}

TEST(PrintRun, ClearOverlayPrintsOnlyUnprotectedCells) {
  PrintFixture f('A');
  Form& form = f.h.p().form;
  f.line(0, "Name:~~~", CellFlags::Protected | CellFlags::Bold);
  for (int c = 5; c < 8; ++c) form.flag(0, c) = 0;
  form.cell(0, 6).ch = 'X';
  f.line(1, "Total:12", CellFlags::Protected | CellFlags::Underline);
  form.flag(1, 7) = CellFlags::Underline;
  f.options().clear_overlay = true;
  // No bold pass (only protected cells are bold); one underline pass for the
  // unprotected cell; protected cells print as blanks, markers too.
  EXPECT_EQ(f.print(), "\r      X \r\n\r       _\r       2\r\n");
  PrintFixture g('A');
  g.line(0, "Name:~~~", CellFlags::Protected);
  EXPECT_EQ(g.print(), "\rName:   \r\n\r12345678\r\n");
}

TEST(PrintRun, GreekCharactersToggleTheirSequencesWithinACopy) {
  PrintFixture f('A');
  set_seq(f.config(), SEQ_FIRST_GREEK, "<a");
  set_seq(f.config(), SEQ_FIRST_GREEK + 1, "a>");
  set_seq(f.config(), SEQ_FIRST_GREEK + 2 * 14, "<e");  // ε on
  // clang-format off
  f.line(0, "A\xE0" "CDEFG\xEE");
  f.line(1, "\xE0" "2345678");
  // clang-format on
  f.h.p().form.flag(0, 1) = CellFlags::Bold;  // a bold marker prints blank in the bold pass
  f.options().copies = 2;
  std::string copy = "\r        \rA<aCDEFG<e\r\n\ra>2345678\r\n";
  EXPECT_EQ(f.print(), copy + copy);  // the second copy starts with all of them off
}

TEST(PrintRun, CopiesAndPageFilling) {
  PrintFixture f('A');
  set_seq(f.config(), SEQ_PRINTER_INIT, "PI");
  set_seq(f.config(), SEQ_PRINTER_EXIT, "PX");
  set_seq(f.config(), SEQ_FORM_INIT, "FI");
  set_seq(f.config(), SEQ_FORM_EXIT, "FX");
  f.options().copies = 3;
  f.options().multiple = true;
  f.options().lines_per_page = 66;
  std::string fill;
  for (int i = 0; i < 64; ++i) fill += "\r\n";
  std::string copy = "FI\rABCDEFGH\r\n\r12345678\r\n" + fill + "FX";
  EXPECT_EQ(f.print(), "PI" + copy + copy + copy + "PX");

  // A form longer than the page gets no filling at all.
  PrintFixture g('A');
  g.h.p().form.settings.lines = 70;
  g.options().lines_per_page = 66;
  std::string out = g.print();
  size_t lines = 0;
  for (size_t i = 0; i + 1 < out.size(); ++i) lines += out[i] == '\r' && out[i + 1] == '\n';
  EXPECT_EQ(lines, 70u);
}

// The copies after the first are sent from the first copy's bytes; a copy too
// large to keep (every cell a 24-byte sequence, user attributes switching
// cell by cell) is built every time, with the same result.
TEST(PrintRun, CopiesTooLargeToKeepAreBuiltEachTime) {
  auto print = [](int copies) {
    PrintFixture f('C');
    set_seq(f.config(), SEQ_PRINTER_INIT, "PI");
    set_seq(f.config(), SEQ_PRINTER_EXIT, "PX");
    for (int n = SEQ_USER1_ON; n < SEQ_USER1_ON + 8; ++n) set_seq(f.config(), n, std::string(24, char('a' + n % 26)));
    set_seq(f.config(), 0xC4 - 155, std::string(24, '-'));
    Form& form = f.h.p().form;
    form.settings.lines = FORM_MAX_LINES;
    form.settings.columns = FORM_MAX_COLUMNS;
    for (int l = 0; l < FORM_MAX_LINES; ++l)
      for (int c = 0; c < FORM_MAX_COLUMNS; ++c) {
        form.cell(l, c).ch = 0xC4;
        form.flag(l, c) = c % 2 ? CellFlags::Attr1 | CellFlags::Attr3 : CellFlags::Attr2 | CellFlags::Attr4;
      }
    f.options().copies = copies;
    return f.print();
  };
  std::string one = print(1);
  ASSERT_GT(one.size(), 2u << 20);
  std::string copy = one.substr(2, one.size() - 4);
  EXPECT_TRUE(print(2) == "PI" + copy + copy + "PX");
}

TEST(PrintRun, CountAboveTwentyFourSendsTheTwentyFourBytes) {
  PrintFixture f('A');
  Sequence& s = f.config().sequences[SEQ_PRINTER_INIT - 1];
  s.bytes.fill('x');
  s.count = 0xFF;
  EXPECT_EQ(f.print().substr(0, 26), std::string(24, 'x') + "\rA");
}

TEST(PrintRun, AlignmentDot) {
  PrintFixture f('A');
  f.h.keys("Space");
  f.h.run_until_keys_end([&] { print_alignment_dot(f.h.p()); });
  EXPECT_EQ(file_text(f.sink), "\x18\r." + std::string(38, ' ') + "\r\x18\r\r\x18");
}

TEST(PrintRun, TypeHRunsTheFontBatchFileFirst) {
  PrintFixture f('H');
  char old[4096];
  ASSERT_NE(::getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(::chdir(f.dir.c_str()), 0);
  { std::ofstream(f.dir + "/Font12.bat") << "printf 'font12' >> \"$QLWN_PRINTER\"\n"; }
  f.options().font_number = 12;
  std::string out = f.print();
  ASSERT_EQ(::chdir(old), 0);
  EXPECT_EQ(out, "font12\rABCDEFGH\r\n\r12345678\r\n");
}

TEST(PrintRun, OneJobPrintsSeveralFormsIntoOneSink) {
  // Batch printing runs many forms in one job: each form is framed by its own
  // Printer Init and Exit, the sink is opened once and closed at the end.
  PrintFixture f('A');
  set_seq(f.config(), SEQ_PRINTER_INIT, "PI");
  set_seq(f.config(), SEQ_PRINTER_EXIT, "PX");
  Program& p = f.h.p();
  f.h.run_until_keys_end([&] {
    PrintJob job = open_print_job(p);
    EXPECT_FALSE(print_form_in_job(p, job));
    f.line(1, "second  ");
    EXPECT_FALSE(print_form_in_job(p, job));
    EXPECT_GE(p.printer.fd, 0);  // still open between the forms
    close_print_job(p, job);
  });
  EXPECT_LT(p.printer.fd, 0);
  EXPECT_EQ(file_text(f.sink), "PI\rABCDEFGH\r\n\r12345678\r\nPXPI\rABCDEFGH\r\n\rsecond  \r\nPX");
}

TEST(PrintRun, KeyDuringPrintAsksToAbandon) {
  for (bool yes : {true, false}) {
    PrintFixture f('A');
    set_seq(f.config(), SEQ_PRINTER_EXIT, "PX");
    set_seq(f.config(), SEQ_FORM_EXIT, "FX");
    f.options().lines_per_page = 66;
    f.h.platform.press('x');
    f.h.keys(yes ? "y" : "n");
    bool abandoned = false;
    f.h.run_until_keys_end([&] { abandoned = print_form(f.h.p()); });
    EXPECT_EQ(abandoned, yes);
    std::string out = file_text(f.sink);
    if (yes)
      EXPECT_EQ(out, "\rABCDEFGH\r\nFXPX");  // no page filling, but both exits
    else
      EXPECT_EQ(out.size(), 2 * 11u + 64 * 2 + 4);
  }
}

// A printer FIFO that the test holds open but never reads: the print fills
// the pipe and stalls.
struct StalledPrinter {
  std::string path;
  int reader = -1;
  explicit StalledPrinter(const std::string& dir) : path(dir + "/printer") {
    ::mkfifo(path.c_str(), 0600);
    reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  }
  ~StalledPrinter() { ::close(reader); }
};

// A full-size form, several copies: far more than a pipe holds.
void make_large_job(PrintFixture& f) {
  Program& p = f.h.p();
  p.form.settings.lines = FORM_MAX_LINES;
  p.form.settings.columns = FORM_MAX_COLUMNS;
  for (int l = 0; l < FORM_MAX_LINES; ++l)
    for (int c = 0; c < FORM_MAX_COLUMNS; ++c) p.form.cell(l, c).ch = 'x';
  f.options().copies = 9;
}

// While the printer takes nothing the keyboard stays live: a key brings the
// abandon question at once, and Y ends the print.
TEST(PrintRun, StalledPrinterStillAnswersTheAbandonQuestion) {
  PrintFixture f('A');
  StalledPrinter printer(f.dir);
  ASSERT_GE(printer.reader, 0);
  f.h.p().printer.targets[0] = printer.path;
  make_large_job(f);
  // The key comes a second (18 ticks) after the print began, long after the
  // pipe is full; the answer right after the question.
  f.h.keys("Wait:18 \"x\" \"y\"");
  Ticks start = f.h.platform.ticks();
  bool abandoned = false;
  bool ended = f.h.run_until_keys_end([&] { abandoned = print_form(f.h.p()); });
  EXPECT_TRUE(ended) << f.h.dump();
  EXPECT_TRUE(abandoned);
  EXPECT_LT(f.h.platform.ticks() - start, 18u + 5u);  // answered within a few ticks of the key
  EXPECT_FALSE(f.h.shows("Critical Print Error"));
  EXPECT_FALSE(prn_program_running(f.h.p().printer));
}

// A printer that stays stalled becomes a printer error after about five
// seconds (91 ticks) of taking nothing: Retry waits again, Abandon ends the
// print, Ignore drops what cannot be written and reports it at the end.
TEST(PrintRun, StalledPrinterBecomesAPrinterError) {
  struct Case {
    const char* keys;
    bool abandoned;
    Ticks at_least;
  };
  for (const Case& c : {Case{"Wait:95 \"a\"", true, 91}, Case{"Wait:95 \"r\" Wait:95 \"a\"", true, 182},
                        Case{"Wait:95 \"i\"", false, 91}}) {
    PrintFixture f('A');
    StalledPrinter printer(f.dir);
    f.h.p().printer.targets[0] = printer.path;
    make_large_job(f);
    f.options().copies = 2;
    f.h.platform.set_idle_limit(2000);
    f.h.keys(c.keys);
    Ticks start = f.h.platform.ticks();
    bool abandoned = false;
    bool ended = f.h.run_until_keys_end([&] { abandoned = print_form(f.h.p()); });
    EXPECT_GE(f.h.platform.ticks() - start, c.at_least) << c.keys;
    if (c.abandoned) {
      EXPECT_TRUE(ended) << c.keys << "\n" << f.h.dump();
      EXPECT_TRUE(abandoned) << c.keys;
    } else {
      EXPECT_FALSE(ended);  // the report waits for a key
      EXPECT_TRUE(f.h.shows("Part of the output may be missing:")) << f.h.dump();
    }
    EXPECT_FALSE(prn_program_running(f.h.p().printer));
  }
}

}  // namespace
}  // namespace qlwn
