// qlwn-print run as a program: forms, merge and numbered copies printed in
// one job, and every failure a message on standard error with exit status 1.
#include <gtest/gtest.h>

#include <filesystem>

#include "batch/batch_fixture.h"
#include "settings/configuration_codec.h"
#include "support/pdf_tools.h"
#include "support/tmux_session.h"

namespace qlwn {
namespace {

using test::occurrences;

// The environment variable takes precedence over the compiled-in directory of the same name. An
// unset or empty variable falls back to the latter; the null test must come first, as a string
// can't be built from a null pointer.
std::string qlwn_print_binary() {
  const char* dir = std::getenv("QLWN_BINARY_DIR");
  return std::string(dir && *dir ? dir : QLWN_BINARY_DIR) + "/qlwn-print";
}

struct Result {
  // No exit status is negative, so a status that was never filled in can't pass for a real one.
  int status = -1;
  std::string errors;  // standard error
  std::string output;  // what reached the printer file
};

struct QlwnPrint : test::BatchTest {
  // Can use dir because the base class is constructed before this member.
  std::string out = dir + "/OUT.PRN";

  void SetUp() override {
    write_config("A.CNF", 'A');
    write_config("P.CNF", 'P');
    write_form("LETTER.FOF", FORM_COMPLETED, {"Name: ^", "City: ^"}, 20);
    write_form("PLAIN.FRM", FORM_MASTER, {"Plain form", "line two"}, 20);
    // Two lines make one record, one for each ^ in LETTER.FOF, so these six lines are three
    // records.
    write_file("DATA.TXT", "Alice\nParis\nBob\nRome\nCarol\nOslo\n");
  }
  // Returns void because ASSERT_TRUE leaves the function with a plain return.
  void write_config(const std::string& name, char type) {
    auto h = program();
    install_printer_type(h->p().config, type);
    ASSERT_TRUE(write_configuration_file(dir + "/" + name, h->p().config));
  }
  // Runs qlwn-print in `dir` with the arguments (after "env" settings
  // NAME=VALUE when given).
  Result run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    // Without this, a run that prints nothing would hand back the output of the run before it.
    std::filesystem::remove(out);
    std::string err = dir + "/stderr.txt";
    // The shell gets the error file as $0 and dir as $1. After the shift, "$@" is env, its
    // settings, the program and its arguments, each still one word thanks to the quotes. Changing
    // to dir lets relative names such as PLAIN.FRM or OUT.PRN work, and exec replaces the shell,
    // so the status received is that of the program.
    std::vector<std::string> argv = {"sh", "-c", "cd \"$1\" && shift && exec \"$@\" 2>\"$0\"", err, dir, "env"};
    argv.insert(argv.end(), env.begin(), env.end());
    argv.push_back(qlwn_print_binary());
    argv.insert(argv.end(), args.begin(), args.end());
    Result r;
    test::run_program(argv, &r.status);
    // A file that doesn't exist leaves its string empty.
    if (auto bytes = read_whole_file(err)) r.errors.assign(bytes->begin(), bytes->end());
    if (auto bytes = read_whole_file(out)) r.output.assign(bytes->begin(), bytes->end());
    return r;
  }
};

TEST_F(QlwnPrint, FormsPrintWithTheConfiguredTypeInOneJob) {
  // The option stands between the two forms yet applies to both, so each is expected twice.
  Result r = run({"--config", "A.CNF", "--output", out, "PLAIN.FRM", "--copies", "2", "LETTER.FOF"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  // Printed lines begin with a CR, so including it counts line starts only.
  EXPECT_EQ(occurrences(r.output, "\rPlain form"), 2);
  EXPECT_EQ(occurrences(r.output, "\rName:"), 2);
  // A second run replaces the output file.
  Result again = run({"--config", "A.CNF", "--output", out, "PLAIN.FRM"});
  EXPECT_EQ(occurrences(again.output, "\rPlain form"), 1);
}

TEST_F(QlwnPrint, FailuresAreMessagesAndExitStatusOne) {
  // A wrong command line exits with 2, the other failures with 1. A QLWN_LPT1 value that begins
  // with | is a program fed through a pipe, otherwise it is a file path. In the broken pipe case
  // head leaves after 10 bytes, and the 255 copies of three forms make sure there is still output
  // to write after that.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    int status;
    const char* error;   // a part of standard error
    const char* output;  // a part of the output, "" for none expected
  };
  // clang-format off
  const Case cases[] = {
      {"a missing form; the others still print",
       {"--config", "A.CNF", "--output", "OUT.PRN", "NONE.FRM", "PLAIN.FRM"}, {}, 1,
       "qlwn-print: NONE.FRM: no such form file\n", "\rPlain form"},
      {"a missing configuration named", {"--config", "NO.CNF", "PLAIN.FRM"}, {}, 1,
       "qlwn-print: NO.CNF: cannot read the configuration file\n", ""},
      {"an unreadable database", {"--config", "A.CNF", "--output", "OUT.PRN", "--merge", "NO.TXT", "LETTER.FOF"}, {}, 1,
       "qlwn-print: NO.TXT: cannot read the database\n", ""},
      {"a printer program that fails", {"--config", "A.CNF", "PLAIN.FRM"}, {"QLWN_LPT1=|false"}, 1,
       "LPT1 (|false): ", ""},
      {"a printer program that stops reading: broken pipe",
       {"--config", "A.CNF", "--copies", "255", "PLAIN.FRM", "LETTER.FOF", "PLAIN.FRM"}, {"QLWN_LPT1=|head -c 10"}, 1,
       "Broken pipe", ""},
      {"a printer file that cannot be made", {"--config", "A.CNF", "PLAIN.FRM"}, {"QLWN_LPT1=nodir/x.prn"}, 1,
       "qlwn-print: LPT1 (nodir/x.prn): No such file or directory\n", ""},
      {"a wrong command line", {"--copies", "0", "PLAIN.FRM"}, {}, 2, "--copies takes a number from 1 to 255", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Adds the case's name to every failure message of this round.
    SCOPED_TRACE(c.name);
    Result r = run(c.args, c.env);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.errors.find(c.error), std::string::npos) << r.errors;
    if (*c.output) {
      EXPECT_NE(r.output.find(c.output), std::string::npos);
    }
  }
}

TEST_F(QlwnPrint, MergePrintsTheFormOncePerRecord) {
  Result r = run({"--config", "A.CNF", "--output", out, "--merge", "DATA.TXT", "LETTER.FOF"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(occurrences(r.output, "\rName: "), 3);
  // A name that isn't found gives npos, the largest position, so a missing Alice or Bob fails
  // these comparisons as well as a wrong order does.
  EXPECT_LT(r.output.find("Name: Alice"), r.output.find("Name: Bob"));
  EXPECT_LT(r.output.find("Name: Bob"), r.output.find("Name: Carol"));
  EXPECT_NE(r.output.find("City: Oslo"), std::string::npos);
}

TEST_F(QlwnPrint, NumberedCopiesAdvanceTheMastersNumber) {
  // A master with an auto number 00041 at line 1, column 5.
  auto h = program();
  Program& q = h->p();
  q.form.settings.lines = 1;
  q.form.settings.columns = 12;
  test::put_text(q.form, 0, 0, "No. 00041");
  // Line and column count from 1 here, but put_text counts from 0: "No. " fills offsets 0 to 3, so
  // the digits start at offset 4, which is column 5. The width is the number of digits.
  q.form.settings.auto_number = {.present = true, .line = 1, .column = 5, .width = 5, .digits = "00041"};
  std::string master = dir + "/NUMBERED.FRM";
  q.form.settings.file_name = master;
  // form_write returns 0 on success.
  ASSERT_EQ(form_write(q, master), 0);

  Result r = run({"--config", "A.CNF", "--output", out, "--numbered", "3", "NUMBERED.FRM"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_LT(r.output.find("No. 00041"), r.output.find("No. 00042"));
  EXPECT_LT(r.output.find("No. 00042"), r.output.find("No. 00043"));
  // The first run used 41, 42 and 43 and must have stored the next number in the master file,
  // since this separate process starts at 44.
  Result next = run({"--config", "A.CNF", "--output", out, "--numbered", "1", "NUMBERED.FRM"});
  EXPECT_NE(next.output.find("No. 00044"), std::string::npos);
}

TEST_F(QlwnPrint, PdfTypeGivesOneDocumentForTheWholeRun) {
  if (!test::pdf_tools_available()) GTEST_SKIP() << "poppler tools missing (scripts/install-deps)";
  std::string pdf = dir + "/OUT.PDF";
  Result r = run({"--config", "P.CNF", "--output", pdf, "--paper", "a4", "--merge", "DATA.TXT", "LETTER.FOF"});
  EXPECT_EQ(r.status, 0) << r.errors;
  // Three records give three pages in a single document. The A4 size below is 210 by 297 mm in
  // points: 210 / 25.4 * 72 = 595.276.
  EXPECT_EQ(test::pdf_info(pdf, "Pages"), "3");
  EXPECT_EQ(test::pdf_info(pdf, "Page size"), "595.276 x 841.89 pts (A4)");
  EXPECT_EQ(test::pdf_info(pdf, "Title"), "LETTER.FOF");
  std::string text = test::pdf_layout_text(pdf, 7.2);
  EXPECT_LT(text.find("Name: Alice"), text.find("Name: Carol"));
}

}  // namespace
}  // namespace qlwn
