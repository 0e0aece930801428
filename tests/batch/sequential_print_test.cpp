// Inc&Print from the main menu (code 604) on the headless platform.
#include "print/batch/sequential_print.h"

#include "batch_fixture.h"
#include "support/pdf_tools.h"

namespace qlwn {
namespace {

using test::occurrences;

// Each test starts from a master that SetUp has written to disk and read back, with 00041 as the
// next number to print. The tests check two things: what reached the printer and which digits are
// left in the master file.
struct SequentialPrint : test::BatchTest {
  std::string master;
  // Byte offset of the number's first digit in the master file, known only once SetUp has read the
  // file back.
  uint32_t position = 0;

  // A master with "No." and an auto number of five digits at line 1,
  // column 5 (from 1).
  void SetUp() override {
    auto h = program();
    Program& q = h->p();
    q.form.settings.type = FORM_MASTER;
    q.form.settings.lines = 2;
    q.form.settings.columns = 12;
    test::put_text(q.form, 0, 0, "No. 00041");
    test::put_text(q.form, 1, 0, "Total:");
    AutoNumberField& n = q.form.settings.auto_number;
    n.present = true;
    n.line = 1;
    // Column 5 counted from 1 is cell 4, where "00041" starts in "No. 00041".
    n.column = 5;
    n.width = 5;
    n.digits = "00041";
    master = dir + "/NUMBERED.FRM";
    q.form.settings.file_name = master;
    ASSERT_EQ(form_write(q, master), 0);
    ASSERT_EQ(form_read(q, master), FORM_READ_OK);
    position = q.form.settings.auto_number.file_position;
  }
  std::string number_on_disk() {
    auto bytes = read_whole_file(master);
    // A missing file or one that ends before the fifth digit gives "<short>", which equals no
    // expected number, so the test fails instead of reading past the end.
    return bytes && bytes->size() >= position + 5
               ? std::string(bytes->begin() + position, bytes->begin() + position + 5)
               : "<short>";
  }
};

TEST_F(SequentialPrint, ThreeCopiesAdvanceTheNumberThreeTimesWithTheOptionsChosenOnce) {
  // Three copies, the directory, the master, and Clear Forms Overlay in the
  // Print Setup menu: only the unprotected number is printed.
  test::BatchRun r = dispatch(604, "\"3\" Enter Enter Enter c p");
  ASSERT_TRUE(r.ended);
  // Each row is padded to the form's 12 columns: four blanks for "No. ", five digits and three
  // blanks. "Total:" leaves a blank row.
  EXPECT_EQ(occurrences(r.printed, "\r    00041   \r\n\r            \r\n"), 1);
  EXPECT_EQ(occurrences(r.printed, "\r    00042   \r\n"), 1);
  EXPECT_EQ(occurrences(r.printed, "\r    00043   \r\n"), 1);
  EXPECT_EQ(occurrences(r.printed, "No."), 0);
  EXPECT_LT(r.printed.find("00041"), r.printed.find("00042"));
  EXPECT_LT(r.printed.find("00042"), r.printed.find("00043"));
  // The file holds the next number to use: copies 41, 42 and 43 leave 44.
  EXPECT_EQ(number_on_disk(), "00044");
  EXPECT_EQ(r.bells(), 0);
}

TEST_F(SequentialPrint, ToPdfIsOneDocumentWithAPagePerCopy) {
  if (!test::pdf_tools_available()) GTEST_SKIP() << "poppler tools missing (scripts/install-deps)";
  printer_type = 'P';
  test::BatchRun r = dispatch(604, "\"3\" Enter Enter Enter p");
  ASSERT_TRUE(r.ended);
  std::string pdf = dir + "/copies.pdf";
  ASSERT_TRUE(test::write_bytes(pdf, {r.printed.begin(), r.printed.end()}));
  EXPECT_EQ(test::pdf_info(pdf, "Pages"), "3");
  std::string text = test::pdf_layout_text(pdf, 7.2);
  EXPECT_LT(text.find("No. 00041"), text.find("No. 00042"));
  EXPECT_LT(text.find("No. 00042"), text.find("No. 00043"));
  // A missing text gives npos, the largest value, so the comparison above would pass without a
  // third number.
  EXPECT_NE(text.find("No. 00043"), std::string::npos);
  EXPECT_EQ(number_on_disk(), "00044");
}

TEST_F(SequentialPrint, NoCopiesOrEscapePrintNothing) {
  // Zero copies, then leaving at each later question in turn. The cases share one master, since
  // none of them may advance it.
  for (const char* keys : {"\"0\" Enter", "Esc", "\"2\" Enter Esc", "\"2\" Enter Enter Esc",
                           "\"2\" Enter Enter Enter e", "\"2\" Enter Enter Enter Esc"}) {
    test::BatchRun r = dispatch(604, keys);
    EXPECT_TRUE(r.ended) << keys;
    EXPECT_EQ(r.printed, "") << keys;
    EXPECT_EQ(number_on_disk(), "00041") << keys;
  }
}

TEST_F(SequentialPrint, ANumberThatCannotBeAdvancedStopsBeforePrintingIt) {
  // The number in the master file is no longer digits.
  auto bytes = *read_whole_file(master);
  // Replaces the last of the five digits, giving "0004X".
  bytes[position + 4] = 'X';
  ASSERT_TRUE(write_file_atomically(master, bytes));
  test::BatchRun shown = dispatch(604, "\"3\" Enter Enter Enter p Enter");
  EXPECT_TRUE(shown.shows("The auto number could not be advanced, so copy 1 was not printed."));
  // One Enter more than the run above, which stops with the message still on screen; this one goes
  // on to the end.
  test::BatchRun r = dispatch(604, "\"3\" Enter Enter Enter p Enter Enter");
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.printed, "");
  EXPECT_EQ(number_on_disk(), "0004X");
}

TEST_F(SequentialPrint, AbandonEndsTheCopies) {
  test::BatchRun r = dispatch(604, "\"3\" Enter Enter Enter p", "", 'x', "Y");
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "00041"), 1);
  EXPECT_EQ(occurrences(r.printed, "00042"), 0);
  // The abandoned copy has used up 00041, so the next run would start at 00042.
  EXPECT_EQ(number_on_disk(), "00042");
}

}  // namespace
}  // namespace qlwn
