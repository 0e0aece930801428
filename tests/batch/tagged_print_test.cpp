// Printing tagged forms from the main menu (Print / Completed, code 602).
#include "print/batch/tagged_print.h"

#include "batch_fixture.h"
#include "directory/directory.h"

namespace qlwn {
namespace {

using test::occurrences;

struct TaggedPrint : test::BatchTest {
  void SetUp() override {
    write_form("A.FOF", FORM_COMPLETED, {"AAAA"}, 8);
    // Saved with two copies.
    write_form("B.FOF", FORM_COMPLETED, {"BBBB"}, 8, "..M6....", 2);
    write_form("C.FOF", FORM_COMPLETED, {"CCCC"}, 8, "", 1, "k1");
  }
};

TEST_F(TaggedPrint, EachTaggedFormPrintsWithItsStoredOptions) {
  // Tag A and B (T moves down), choose C, confirm.
  test::BatchRun confirm = dispatch(602, "Enter T T Enter");
  EXPECT_TRUE(confirm.shows(" You have tagged 2 form(s)."));
  EXPECT_TRUE(confirm.shows(" OK to print all of them (Y/N)? "));
  test::BatchRun r = dispatch(602, "Enter T T Enter y");
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "AAAA"), 1);
  EXPECT_EQ(occurrences(r.printed, "BBBB"), 2);
  EXPECT_EQ(occurrences(r.printed, "CCCC"), 0);
  EXPECT_LT(r.printed.find("AAAA"), r.printed.find("BBBB"));
}

TEST_F(TaggedPrint, AnEncryptedFormIsDecryptedFirst) {
  test::BatchRun r = dispatch(602, "Enter T T T Enter Y \"k1\" Enter");
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "CCCC"), 1);
  // A wrong key ends the batch before C; A and B are printed.
  test::BatchRun wrong = dispatch(602, "Enter T T T Enter Y \"no\" Enter Enter");
  ASSERT_TRUE(wrong.ended);
  EXPECT_EQ(occurrences(wrong.printed, "BBBB"), 2);
  EXPECT_EQ(occurrences(wrong.printed, "CCCC"), 0);
}

TEST_F(TaggedPrint, AnyAnswerButYesPrintsNothing) {
  for (const char* answer : {"n", "Esc", "Enter"}) {
    test::BatchRun r = dispatch(602, std::string("Enter T Enter ") + answer);
    EXPECT_TRUE(r.ended) << answer;
    EXPECT_EQ(r.printed, "") << answer;
  }
}

TEST_F(TaggedPrint, AFormDeletedAfterTaggingIsReportedAndSkipped) {
  auto tag_and_delete = [&](Program& p) {
    build_search_pattern(p, FORM_COMPLETED);
    directory_scan(p, p.form.names.search_pattern);
    directory_read_info(p);
    p.directory.entries[0].tagged = true;
    p.directory.entries[1].tagged = true;
    std::filesystem::remove(dir + "/A.FOF");
    print_tagged_forms(p);
  };
  test::BatchRun shown = run(tag_and_delete, "Y");
  EXPECT_TRUE(shown.shows("Couldn't find:"));
  EXPECT_TRUE(shown.shows(dir + "/A.FOF"));
  write_form("A.FOF", FORM_COMPLETED, {"AAAA"}, 8);
  test::BatchRun r = run(tag_and_delete, "Y Enter");
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "AAAA"), 0);
  EXPECT_EQ(occurrences(r.printed, "BBBB"), 2);
  EXPECT_EQ(r.bells(), 1);
}

TEST_F(TaggedPrint, AbandonEndsTheBatch) {
  // A key during the first print, and Yes: B is not printed.
  test::BatchRun key = dispatch(602, "Enter T T Enter Y", "", 'x', "Y");
  ASSERT_TRUE(key.ended);
  EXPECT_EQ(occurrences(key.printed, "AAAA"), 1);
  EXPECT_EQ(occurrences(key.printed, "BBBB"), 0);
  // Abandon in the printer error dialog: the batch ends without asking
  // again for B.
  test::BatchRun error = dispatch(602, "Enter T T Enter Y Enter A", dir + "/no/such/dir/LPT1.PRN");
  EXPECT_TRUE(error.ended);
}

TEST_F(TaggedPrint, NothingTaggedPrintsTheChosenForm) {
  test::BatchRun r = dispatch(602, "Enter Down Enter p");
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(occurrences(r.printed, "BBBB"), 2);
  EXPECT_EQ(occurrences(r.printed, "AAAA"), 0);
}

}  // namespace
}  // namespace qlwn
