/*
 * Checks the macro file on disk and the screens that work on it. Tests write records through
 * macro_write or macro_file_write, then inspect the raw bytes or read them back with
 * macro_file_read. Interactive functions run inside run_until_keys_end, with their keystrokes
 * queued first; when the keys run out the screen is left as the user would see it. The fixture's
 * program carries the file name and the recording buffer between these calls.
 */
#include "macros/macro_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "macros/key_reader.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

// GoogleTest builds a new fixture for each test, so neither recorded keys nor a macro file carry
// over. SetUp only names the file; it does not exist until a test writes it.
struct MacroFileTest : ::testing::Test {
  std::string dir = test::make_temp_dir("macros");
  test::HeadlessProgram h;
  void SetUp() override { h.p().macro_file_name = dir + "/QLWN.MAC"; }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Fills the recording buffer as if the keys had just been typed. The count is reset first, so a
  // second call replaces the earlier recording. A zero follows the last key without being counted,
  // so the buffer needs one slot more than there are keys.
  void record(std::initializer_list<uint16_t> keys, const std::string& description = "") {
    MacroState& m = h.p().macros;
    m.recorded_count = 0;
    for (uint16_t k : keys) m.recorded_keys[m.recorded_count++] = k;
    m.recorded_keys[m.recorded_count] = 0;
    m.current.description = description;
  }
  // An unreadable file gives an empty vector, so callers must assert the size before indexing into
  // it.
  std::vector<uint8_t> file_bytes() { return read_whole_file(h.p().macro_file_name).value_or(std::vector<uint8_t>{}); }
};

TEST_F(MacroFileTest, RecordLayoutAndReplaceOrAppend) {
  record({'a', keys::ENTER}, "first");
  ASSERT_TRUE(macro_write(h.p(), keys::shift_fkey(3)));
  auto bytes = file_bytes();
  // One record takes 2060 bytes: the key at offset 4, the description from 6, the count at 58 and
  // two-byte keys from 60 on.
  ASSERT_EQ(bytes.size(), 2060u);
  EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);  // reserved
  // The low byte comes first: 0x00 at offset 4 and 0x56 at offset 5 give 0x5600.
  EXPECT_EQ(bytes[4] | bytes[5] << 8, 0x5600);              // Shift+F3
  EXPECT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 11), "first");
  // "first" fills offsets 6 to 10, so its terminating zero is at 11.
  EXPECT_EQ(bytes[11], 0);
  EXPECT_EQ(bytes[58] | bytes[59] << 8, 2);  // count
  EXPECT_EQ(bytes[60] | bytes[61] << 8, 'a');
  EXPECT_EQ(bytes[62] | bytes[63] << 8, keys::ENTER);

  record({'z'}, "other key");
  ASSERT_TRUE(macro_write(h.p(), 'Q'));
  record({'b', 'c', 'd'}, "second");
  // Shift+F3 already has a record, so this third write must leave the file at two records, 4120
  // bytes, with the new one still in front of 'Q'.
  ASSERT_TRUE(macro_write(h.p(), keys::shift_fkey(3)));
  bytes = file_bytes();
  ASSERT_EQ(bytes.size(), 2 * 2060u);
  std::vector<MacroRecord> records;
  ASSERT_TRUE(macro_file_read(h.p().macro_file_name, records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].key, 0x5600);  // replaced in place
  EXPECT_EQ(records[0].description, "second");
  EXPECT_EQ(records[0].count, 3);
  EXPECT_EQ(records[1].key, 'Q');
}

TEST_F(MacroFileTest, SortOrderByUnsignedKeyCode) {
  std::vector<MacroRecord> records(3);
  records[0].key = 0x5500;  // Shift+F2
  records[1].key = 'A';     // Ctrl+O then A
  records[2].key = 0x6800;  // Ctrl+O then Alt+F1
  ASSERT_TRUE(macro_file_write(h.p().macro_file_name, records));
  // The sort works on the file, not on the vector, so the records are written before it and read
  // again after it. 'A' is 0x41, which puts it ahead of 0x5500: the first two records change
  // places.
  h.run_until_keys_end([&] { macro_sort(h.p()); });
  ASSERT_TRUE(macro_file_read(h.p().macro_file_name, records));
  EXPECT_EQ(records[0].key, 'A');
  EXPECT_EQ(records[1].key, 0x5500);
  EXPECT_EQ(records[2].key, 0x6800);
}

TEST_F(MacroFileTest, DamagedFileIsReadSafely) {
  MacroRecord good;
  good.key = 0x5400;
  good.count = 1;
  good.keys[0] = 'x';
  auto bytes = macro_record_encode(good);
  std::vector<uint8_t> file(bytes.begin(), bytes.end());
  // Filling the whole record with 'A' leaves no zero anywhere in the description; only the key and
  // the count are then overwritten.
  std::vector<uint8_t> bad(2060, 'A');  // no terminating zero, huge count
  bad[4] = 0x00;
  bad[5] = 0x55;
  bad[58] = 0xFF;
  bad[59] = 0xFF;
  file.insert(file.end(), bad.begin(), bad.end());
  file.insert(file.end(), 100, 0x7);  // trailing partial record
  ASSERT_TRUE(write_file_atomically(h.p().macro_file_name, file));
  std::vector<MacroRecord> records;
  ASSERT_TRUE(macro_file_read(h.p().macro_file_name, records));
  ASSERT_EQ(records.size(), 2u);
  // A count of 0xFFFF is more than a record can hold and is read as 0, not cut down to the largest
  // possible count.
  EXPECT_EQ(records[1].count, 0);
  // Without a terminator the description stops at 50 characters, although 52 bytes lie between its
  // start at 6 and the count at 58.
  EXPECT_EQ(records[1].description.size(), 50u);
}

TEST_F(MacroFileTest, ListingNamesUnknownKeys) {
  std::vector<MacroRecord> records(2);
  records[0].key = keys::shift_fkey(1);
  records[0].description = "Greeting";
  records[1].key = 0x1234;
  ASSERT_TRUE(macro_file_write(h.p().macro_file_name, records));
  h.keys("Wait:1");
  h.run_until_keys_end([&] { macro_show(h.p()); });
  EXPECT_TRUE(h.shows("Shift+F1               Greeting"));
  EXPECT_TRUE(h.shows("*** Unknown key stored in macro file ***"));
  EXPECT_TRUE(h.shows("Press any key to continue."));
}

TEST_F(MacroFileTest, ListingPausesAfterNineteenLines) {
  std::vector<MacroRecord> records(19);
  // The keys run from 'A' to 'S', all different and valid, so each record has a proper name to
  // list.
  for (int i = 0; i < 19; ++i) records[i].key = static_cast<uint16_t>('A' + i);
  ASSERT_TRUE(macro_file_write(h.p().macro_file_name, records));
  // No key is queued, so the run ends while the listing waits at its pause.
  h.run_until_keys_end([&] { macro_show(h.p()); });
  EXPECT_TRUE(h.shows("Press any key to continue.  Press Esc to exit..."));
  h.keys("x");  // after the pause nothing more is asked
  EXPECT_TRUE(h.run_until_keys_end([&] { macro_show(h.p()); }));
}

TEST_F(MacroFileTest, SaveDialogKeys) {
  struct Case {
    const char* typed;
    int key;
  };
  // A digit stands for a shifted function key, with "0" meaning F10: Shift+F3 is 0x5600, so seven
  // codes further is 0x5D00. A small letter is stored as its capital.
  const Case cases[] = {{"\"7\"", keys::shift_fkey(7)}, {"\"q\"", 'Q'}, {"Alt+Q", keys::alt('Q')}, {"\"0\"", 0x5D00}};
  for (const auto& c : cases) {
    h.platform.type(std::string(c.typed) + " \"My macro\" Enter");
    int key = 0;
    bool ok = false;
    h.run_until_keys_end([&] { ok = macro_save_dialog(h.p(), key); });
    EXPECT_TRUE(ok) << c.typed;
    EXPECT_EQ(key, c.key) << c.typed;
    EXPECT_EQ(h.p().macros.current.description, "My macro") << c.typed;
    // The description stays in the program between rounds; clearing it keeps the next dialog from
    // starting with the old text.
    h.p().macros.current.description.clear();
  }
  h.keys("F2 x");  // not a macro key: the dialog is cancelled
  int key = 0;
  // Starting from true means the check below passes only if the dialog really returned false.
  bool ok = true;
  h.run_until_keys_end([&] { ok = macro_save_dialog(h.p(), key); });
  EXPECT_FALSE(ok);
}

TEST_F(MacroFileTest, SaveDialogShowsEachLineWholeOnItsRow) {
  h.keys("");  // the dialog waits for the macro's key
  int key = 0;
  h.run_until_keys_end([&] { macro_save_dialog(h.p(), key); });
  const std::string lines[] = {
      " Additional information is required before your macro can be saved.",
      " (Single key)                 Shift F1-F10  (Shift F10 is autostart macro)",
      " (Two keys)     Ctrl+O then:  0-9, Alt0-9, A-Z, AltA-Z, AltF1-F10, CtrlF1-F10",
      " Important!  For Shift F1-F10 press 123456789 or 0=10",
      "             For Ctrl+O macros just enter keystroke without Ctrl+O",
  };
  int row = -1;
  // The loop stops at the first row holding the long line, which then anchors the checks on its
  // neighbours.
  for (int r = 0; r < SCREEN_ROWS && row < 0; ++r)
    if (h.row(r).find(lines[2]) != std::string::npos) row = r;
  ASSERT_GE(row, 0) << h.dump();
  // The long line stays whole, and the rows around it are the lines around it.
  EXPECT_NE(h.row(row - 1).find(lines[1]), std::string::npos) << h.dump();
  EXPECT_NE(h.row(row + 1).find(lines[3]), std::string::npos) << h.dump();
  EXPECT_NE(h.row(row + 2).find(lines[4]), std::string::npos) << h.dump();
  EXPECT_TRUE(h.shows(lines[0]));
}

TEST_F(MacroFileTest, MissingFileWhenPlayingIsReported) {
  h.keys("Shift+F1");
  // The fresh directory has no macro file, so fetching a key that would play a macro leads to the
  // error message.
  h.run_until_keys_end([&] { key_get(h.p()); });
  EXPECT_TRUE(h.shows("File error while trying to read macro file."));
}

}  // namespace
}  // namespace qlwn
