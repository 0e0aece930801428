// The database merge from the main menu (code 603) on the headless platform.
#include "print/batch/merge_print.h"

#include "batch_fixture.h"
#include "support/pdf_tools.h"

namespace qlwn {
namespace {

using test::occurrences;

// One printed line of the 28-column form.
std::string printed_line(const std::string& text) { return "\r" + text + std::string(28 - text.size(), ' ') + "\r\n"; }

// Keys that replace the offered "ASCII.TXT" in the database question.
std::string database_name_keys(const std::string& name) {
  std::string keys;
  for (int i = 0; i < 9; ++i) keys += " Backspace";
  return keys + " \"" + name + "\"";
}

// Intro, Y, the database name as offered, the scan's key, the directory,
// the list's first form, the field scan's key.
const char* const MERGE_KEYS = "Enter Y Enter Enter Enter Enter Enter";

struct MergePrint : test::BatchTest {
  void SetUp() override {
    // Three fields; the third starts three cells before the right edge.
    write_form("LETTER.FOF", FORM_COMPLETED, {"Name: ^", "City: ^", "Code:                    ^"}, 28);
  }
};

TEST_F(MergePrint, NineLinesThreeFieldsPrintThreeRecords) {
  write_file("ASCII.TXT", "Alice\nParis\nABCDEFG\nBob\nRome\nX1\nCarol\nOslo\nX2\n");
  // The scan's report, then the field scan's.
  EXPECT_TRUE(
      dispatch(603, "Enter Y Enter").shows(" Database appears good!  Counted 9 lines/fields.  Please make sure this"));
  test::BatchRun fields = dispatch(603, "Enter Y Enter Enter Enter Enter");
  EXPECT_TRUE(fields.shows(" Found 3 fields.  Please make sure this is the correct number."));
  EXPECT_TRUE(fields.shows(" Database contains 3 records.  Seems correct.  Even number of records."));

  test::BatchRun r = dispatch(603, MERGE_KEYS);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "\rName: "), 3);
  EXPECT_EQ(occurrences(r.printed, printed_line("Name: Alice") + printed_line("City: Paris")), 1);
  // The long value is cut at the form's edge.
  EXPECT_EQ(occurrences(r.printed, printed_line("Code:                    ABC")), 1);
  EXPECT_EQ(occurrences(r.printed, "\rName: Bob "), 1);
  EXPECT_EQ(occurrences(r.printed, "\rName: Carol "), 1);
  EXPECT_LT(r.printed.find("Alice"), r.printed.find("Bob"));
  EXPECT_LT(r.printed.find("Bob"), r.printed.find("Carol"));
  EXPECT_EQ(r.bells(), 0);
}

TEST_F(MergePrint, ToPdfIsOneDocumentWithAPagePerRecord) {
  if (!test::pdf_tools_available()) GTEST_SKIP() << "poppler tools missing (scripts/install-deps)";
  write_file("ASCII.TXT", "Alice\nParis\nA1\nBob\nRome\nB2\nCarol\nOslo\nC3\n");
  printer_type = 'P';
  test::BatchRun r = dispatch(603, MERGE_KEYS);
  ASSERT_TRUE(r.ended);
  ASSERT_EQ(r.printed.rfind("%PDF-", 0), 0u);
  std::string pdf = dir + "/merge.pdf";
  ASSERT_TRUE(test::write_bytes(pdf, {r.printed.begin(), r.printed.end()}));
  EXPECT_EQ(test::pdf_info(pdf, "Pages"), "3");
  // Page by page, each record's text.
  std::string text = test::pdf_layout_text(pdf, 7.2);
  size_t first = text.find('\f'), second = text.find('\f', first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(text.substr(0, first).find("Name: Alice"), std::string::npos);
  EXPECT_NE(text.substr(first, second - first).find("City: Rome"), std::string::npos);
  EXPECT_NE(text.substr(second).find("Code:                    C3"), std::string::npos);
  EXPECT_EQ(r.bells(), 0);
}

TEST_F(MergePrint, TenLinesThreeFieldsWarnAndPrintAFourthRecord) {
  write_file("ASCII.TXT", "Alice\nParis\n1\nBob\nRome\n2\nCarol\nOslo\n3\nDave\n");
  test::BatchRun fields = dispatch(603, "Enter Y Enter Enter Enter Enter");
  EXPECT_TRUE(fields.shows(" Database contains 3 records.  Warning not even number of lines/fields!"));
  EXPECT_EQ(fields.bells(), 1);

  test::BatchRun r = dispatch(603, MERGE_KEYS);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "\rName: "), 4);
  // The fourth record fills its first field; the others are blank.
  EXPECT_EQ(test::cells_text(r.p().form, 0, 0, 10), "Name: Dave");
  EXPECT_EQ(test::cells_text(r.p().form, 1, 0, 28), "City:" + std::string(23, ' '));
  EXPECT_EQ(test::cells_text(r.p().form, 2, 25, 3), "   ");
}

TEST_F(MergePrint, ALastLineWithoutALineFeedIsNeitherCountedNorPrinted) {
  write_file("ASCII.TXT", "Alice\nParis\n1\nBob");
  EXPECT_TRUE(dispatch(603, "Enter Y Enter").shows("Counted 3 lines/fields."));
  test::BatchRun r = dispatch(603, MERGE_KEYS);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "\rName: "), 1);
  EXPECT_EQ(r.printed.find("Bob"), std::string::npos);
}

TEST_F(MergePrint, ProtectedCaretsAndTheHundredAndFirstAreNoFields) {
  // 101 carets on the first line, a protected one on the second.
  write_form("LETTER.FOF", FORM_COMPLETED, {std::string(101, '^'), "See #"}, 110);
  std::string data;
  for (int i = 0; i < 100; ++i) data += static_cast<char>('A' + i % 26) + std::string("\n");
  write_file("ASCII.TXT", data);
  test::BatchRun fields = dispatch(603, "Enter Y Enter Enter Enter Enter");
  EXPECT_TRUE(fields.shows(" Found 100 fields."));
  EXPECT_TRUE(fields.shows(" Database contains 1 records.  Seems correct."));
  test::BatchRun r = dispatch(603, MERGE_KEYS);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(test::cells_text(r.p().form, 0, 98, 3), "UV ");  // the 101st caret is cleared
  EXPECT_EQ(test::cells_text(r.p().form, 1, 0, 5), "See ^");
  EXPECT_EQ(occurrences(r.printed, "\rSee ^"), 1);
}

TEST_F(MergePrint, AnInvalidCharacterStopsTheMergeNamingItsLine) {
  struct Case {
    std::string data, message;
  };
  const Case cases[] = {
      {"Alice\nPa\tris\n1\n", " Invalid character (character 9) found in ASCII database on line 2."},
      {"Alice\nParis\n1\x80\n", " Invalid character (character 128) found in ASCII database on line 3."},
      // UTF-8 with a character that code page 437 lacks: its code point.
      {"Z\xC3\xBCrich\n5 \xE2\x82\xAC\n", " Invalid character (character 8364) found in ASCII database on line 2."},
  };
  for (const Case& k : cases) {
    write_file("ASCII.TXT", k.data);
    test::BatchRun shown = dispatch(603, "Enter Y Enter");
    EXPECT_TRUE(shown.shows(k.message)) << k.message;
    EXPECT_TRUE(shown.shows(" Only valid characters: CR=10, LF=13, EOF=26, 32-126, 176-223, and 224-238."));
    EXPECT_EQ(shown.bells(), 1);
    test::BatchRun r = dispatch(603, "Enter Y Enter Enter");
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.printed, "") << k.message;
  }
}

TEST_F(MergePrint, Utf8DatabaseMergesInCodePage437) {
  write_file("ASCII.TXT", "M\xC3\xBCller\nZ\xC3\xBCrich\n\xC2\xBD\n");
  test::BatchRun r = dispatch(603, MERGE_KEYS);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "\rName: M\x81ller "), 1);
  EXPECT_EQ(occurrences(r.printed, "\rCity: Z\x81rich "), 1);
  EXPECT_EQ(occurrences(r.printed, printed_line("Code:                    \xAB")), 1);  // ½
}

TEST_F(MergePrint, EscapeAtAnyQuestionEndsWithoutPrinting) {
  write_file("ASCII.TXT", "Alice\nParis\n1\n");
  for (const char* keys : {"Esc", "Enter Esc", "Enter Y Esc", "Enter Y Enter Esc", "Enter Y Enter Enter Esc",
                           "Enter Y Enter Enter Enter Esc", "Enter Y Enter Enter Enter Enter Esc"}) {
    test::BatchRun r = dispatch(603, keys);
    EXPECT_TRUE(r.ended) << keys;
    EXPECT_EQ(r.printed, "") << keys;
  }
}

TEST_F(MergePrint, NoFormWithFieldsOrNoDatabaseEndsWithAMessage) {
  write_file("ASCII.TXT", "Alice\nParis\n1\n");
  // Any answer but Y.
  test::BatchRun no = dispatch(603, "Enter N");
  EXPECT_TRUE(no.shows("  First fill out a form with fields.  Abandoning operation.  Press any key."));
  // A database that does not exist.
  test::BatchRun missing = dispatch(603, "Enter Y" + database_name_keys("NONE.TXT") + " Enter");
  EXPECT_TRUE(missing.shows("  Couldn't find database.  Abandoning operation.  Press any key. "));
  EXPECT_EQ(missing.bells(), 1);
  // A form without fields.
  write_form("LETTER.FOF", FORM_COMPLETED, {"Name: #"}, 28);
  test::BatchRun none = dispatch(603, "Enter Y Enter Enter Enter Enter");
  EXPECT_TRUE(none.shows(" No fields are defined in this form!  Aborting database merge!"));
  EXPECT_TRUE(dispatch(603, "Enter Y Enter Enter Enter Enter Enter").ended);
}

TEST_F(MergePrint, ADatabaseNameIsFoundInAnyCase) {
  write_file("data.txt", "Alice\nParis\n1\n");
  test::BatchRun r = dispatch(603, "Enter Y" + database_name_keys("data.txt") + " Enter Enter Enter Enter Enter");
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "\rName: Alice "), 1);
}

TEST_F(MergePrint, AbandonEndsTheWholeMerge) {
  write_file("ASCII.TXT", "Alice\nParis\n1\nBob\nRome\n2\n");
  // A key during the first print, and Yes.
  test::BatchRun yes = dispatch(603, MERGE_KEYS, "", 'x', "Y");
  ASSERT_TRUE(yes.ended);
  EXPECT_EQ(yes.printed.find("Bob"), std::string::npos);
  EXPECT_EQ(test::cells_text(yes.p().form, 0, 0, 11), "Name: Alice");

  // Abandon in the printer error dialog: the printer cannot be opened.
  test::BatchRun abandon = dispatch(603, std::string(MERGE_KEYS) + " Enter A", dir + "/no/such/dir/LPT1.PRN");
  ASSERT_TRUE(abandon.ended);
  EXPECT_TRUE(abandon.printed.empty());
  // The second record was never read.
  EXPECT_EQ(test::cells_text(abandon.p().form, 0, 0, 11), "Name: Alice");
}

}  // namespace
}  // namespace qlwn
