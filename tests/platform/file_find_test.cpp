// The any-case finder, the directory listing and the ranged
// reader of platform/file_io.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/file_io.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

// GoogleTest builds a new fixture for each test, so every test gets its own empty directory.
struct FileFind : ::testing::Test {
  std::string dir = test::make_temp_dir("filefind");
  // The temporary stream closes at the end of the statement, so the contents are written before
  // the next call looks at the file.
  void make(const std::string& name, const std::string& text = "x") { std::ofstream(dir + "/" + name) << text; }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

// An exact name wins; otherwise exactly one file may match in another case, and the result has the
// spelling on disk. Needs a file system that tells case apart, as TWICE.FRM and twice.frm must be
// two files.
TEST_F(FileFind, FindsTheOneFileOfAnyCase) {
  make("Card.frm");
  make("TWICE.FRM");
  make("twice.frm");
  ASSERT_EQ(::mkdir((dir + "/SUB.FRM").c_str(), 0700), 0);
  struct Case {
    const char* asked;
    const char* found;  // nullptr: none
  };
  // clang-format off
  const Case cases[] = {
      {"Card.frm", "Card.frm"},  // the exact name
      {"CARD.FRM", "Card.frm"},  // another case
      {"TWICE.FRM", "TWICE.FRM"},  // the exact one of two
      {"Twice.Frm", nullptr},    // two in other cases: ambiguous
      {"sub.frm", nullptr},      // a directory is no file
      {"none.frm", nullptr},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(find_file_any_case(dir + "/" + c.asked), c.found ? dir + "/" + c.found : "") << c.asked;
}

TEST_F(FileFind, ListsRegularFilesByPatternInAnyCase) {
  make("A.FRM");
  make("b.frm");
  make("c.fof");
  make(".hidden.frm");
  ASSERT_EQ(::mkdir((dir + "/D.FRM").c_str(), 0700), 0);
  std::vector<std::string> names;
  for (const DirectoryFile& f : list_regular_files(dir, "*.FRM")) names.push_back(f.name);
  // Sorted because a directory has no dependable order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A.FRM", "b.frm"}));
  EXPECT_TRUE(list_regular_files(dir + "/missing").empty());
}

TEST_F(FileFind, ReadsARange) {
  make("t.txt", "0123456789");
  auto text = [](const std::optional<std::vector<uint8_t>>& b) { return std::string(b->begin(), b->end()); };
  EXPECT_EQ(text(read_file_range(dir + "/t.txt", 3, 4)), "3456");
  // A range beyond the end is cut short: 100 bytes from offset 8 of 10 give "89". Starting right
  // at the end gives an empty result, which differs from the missing result for a directory or
  // absent file.
  EXPECT_EQ(text(read_file_range(dir + "/t.txt", 8, 100)), "89");
  EXPECT_EQ(text(read_file_range(dir + "/t.txt", 10, 5)), "");
  EXPECT_EQ(text(read_file_prefix(dir + "/t.txt", 2)), "01");
  EXPECT_FALSE(read_file_range(dir, 0, 5));
  EXPECT_FALSE(read_file_range(dir + "/none", 0, 5));
}

}  // namespace
}  // namespace qlwn
