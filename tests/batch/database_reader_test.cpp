// The merge database on bytes: chunks, the line count, the character check
// in both encodings, and the records the count promises.
#include "print/batch/database_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/batch/merge_records.h"

namespace qlwn {
namespace {

using namespace std::string_literals;

// One input and the scan expected for it. invalid_line counts from 1, and 0 means the data is
// accepted. invalid_char is the byte value under Bytes and the code point under Utf8.
struct ScanCase {
  const char* what;
  std::string bytes;
  DatabaseEncoding encoding;
  int line_count;
  char32_t invalid_char;
  int invalid_line;
};

TEST(DatabaseScan, CountsLinesAndFindsTheFirstInvalidCharacter) {
  const auto B = DatabaseEncoding::Bytes;
  const auto U = DatabaseEncoding::Utf8;
  // The lengths lie around the 256-character chunk limit: 255 characters and the line feed still
  // fit one chunk, while with 256 the line feed falls into a second.
  const std::string x255(255, 'x'), x256(256, 'x'), x300(300, 'x');
  // 300 characters in 600 bytes. Counted by characters they make 2 chunks, the expected value;
  // counted by bytes they would make 3.
  std::string e_acute300;
  for (int i = 0; i < 300; ++i) e_acute300 += "\xC3\xA9";
  // Plain ASCII is expected as Bytes, and so is data with a malformed UTF-8 sequence. Such a
  // sequence is then judged byte by byte: in ED A0 80 the first byte passes and A0, 160, is
  // reported.
  const ScanCase cases[] = {
      {"empty", "", B, 0, 0, 0},
      {"three lines", "a\nb\nc\n", B, 3, 0, 0},
      {"last line without a line feed is not counted", "a\nb\nc", B, 2, 0, 0},
      {"carriage returns end lines too", "a\r\nb\r\n", B, 2, 0, 0},
      {"empty lines count", "\n\n\n", B, 3, 0, 0},
      {"255 characters and a line feed are one chunk", x255 + "\n", B, 1, 0, 0},
      {"256 characters and a line feed are two", x256 + "\n", B, 2, 0, 0},
      {"a long line counts per started 256", x300 + "\n", B, 2, 0, 0},
      {"line graphics and print-macro bytes", "\xB0\xDB\xDF\n\xE0\xEE\n", B, 2, 0, 0},
      {"the DOS end mark", "a\n\x1A", B, 1, 0, 0},
      {"tab on line 2", "ok\nbad\there\n", B, 0, 9, 2},
      {"byte 128 on line 3", "a\nb\nc\x80\n", B, 0, 128, 3},
      {"byte 175 is invalid, 239 too", "\xAF\n", B, 0, 175, 1},
      {"byte 239", "a\n\xEF\n", B, 0, 239, 2},
      {"a bad character on the unterminated last line", "a\n\x01", B, 0, 1, 2},
      {"Latin-1 is not UTF-8", "M\xFCller\n", B, 0, 252, 1},
      {"overlong UTF-8 is not UTF-8 (192 is a line graphic)", "\xC0\xAF\n", B, 0, 175, 1},
      {"surrogates are not UTF-8", "\xED\xA0\x80\n", B, 0, 160, 1},
      {"UTF-8 accents", "M\xC3\xBCller\nJos\xC3\xA9\n", U, 2, 0, 0},
      {"UTF-8 box drawing", "\xE2\x94\x80\xE2\x94\x82\n", U, 1, 0, 0},
      {"a byte order mark is skipped", "\xEF\xBB\xBFName\nMore\n", U, 2, 0, 0},
      {"a character code page 437 lacks", "Caf\xC3\xA9\n5 \xE2\x82\xAC\n", U, 0, 0x20AC, 2},
      {"a UTF-8 character that is a control glyph", "\xE2\x98\xBA\n", U, 0, 0x263A, 1},
      {"a tab in UTF-8", "\xC3\xA9\tx\n", U, 0, 9, 1},
      {"UTF-8 chunks count characters, not bytes", e_acute300 + "\n", U, 2, 0, 0},
  };
  for (const ScanCase& k : cases) {
    MemorySource source(k.bytes);
    DatabaseScan scan = scan_database_source(source);
    EXPECT_EQ(scan.encoding, k.encoding) << k.what;
    EXPECT_EQ(scan.invalid_char, k.invalid_char) << k.what;
    EXPECT_EQ(scan.invalid_line, k.invalid_line) << k.what;
    // The line_count of a rejected row is not an expectation, so it is compared only for accepted
    // data.
    if (k.invalid_line == 0) {
      EXPECT_EQ(scan.line_count, k.line_count) << k.what;
    }
  }
}

TEST(DatabaseScan, ChunksAcrossReadBlocks) {
  // Lines that straddle the reader's 64 KB blocks, with UTF-8 sequences cut
  // by the block boundary.
  std::string data;
  int lines = 0;
  // 200000 bytes run past three block boundaries, the third being at 196608. Each line is far
  // shorter than 256 characters and so makes one chunk, which lets `lines` serve as the expected
  // count.
  while (data.size() < 200000) {
    // clang-format off
    data += "Stra\xC3\x9F" "e " + std::to_string(lines) + "\n";
    // clang-format on
    ++lines;
  }
  MemorySource source(data);
  DatabaseScan scan = scan_database_source(source);
  EXPECT_EQ(scan.encoding, DatabaseEncoding::Utf8);
  EXPECT_EQ(scan.invalid_line, 0);
  EXPECT_EQ(scan.line_count, lines);
}

// The merge shows the scan's count as its record total and reads the records
// only when the scan found no invalid character: then the reader makes as
// many records as the total. The scan stops at the first invalid character,
// so for data it rejects the count covers only the lines before it.
TEST(DatabaseScan, AcceptedDataReadsAsManyRecordsAsCounted) {
  // `fields` is the number of lines that make up one record. A last record that is only partly
  // filled still counts: 3 lines with 2 fields give 2 records.
  struct Case {
    const char* what;
    std::string bytes;
    int fields;
    int invalid_line;
    int records;  // read when the data is accepted
  };
  // clang-format off
  const std::string names_with_nuls =
      "A\xD0" "a\0\0@`\0\0nn,Smitha\0\0@`\0\0nn,Smith\nBoc\nJon\xFF\xFF" "a\xD0\0\x06" "D\0es\n"
      "\nBoc\nJon\xFF\xFF" "a\xD0\0\x06" "D\0es\n"s;
  // D0 followed by "a" is not valid UTF-8, so the data is read as Bytes, where D0 is allowed. Its
  // 8 line feeds with 2 fields give 4 records. The literal above needs its `s` suffix, because a
  // std::string built from a plain char pointer would end at the first NUL.
  const std::string names = "A\xD0" "a@`nn,Smitha@`nn,Smith\nBoc\nJon\xD0" "a\nDes\n\nBoc\nJon\xD0" "a\nDes\n";
  // clang-format on
  const std::string x300(300, 'x');
  // clang-format off
  const Case cases[] = {
      {"NUL bytes on the first of six lines", names_with_nuls, 2, 1, 0},
      {"the same lines without invalid bytes", names, 2, 0, 4},
      {"an invalid byte on line 3 of 4", "a\nb\nc\x01\nd\n", 1, 3, 0},
      {"carriage returns and line feeds", "a\r\nb\r\nc\r\n", 2, 0, 2},
      {"a last line without a line feed", "a\nb\nc", 2, 0, 1},
      {"a long line is two fields", x300 + "\nb\n", 3, 0, 1},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" "M\xC3\xBCller\nZ\xC3\xBCrich\n\xC2\xBD\n", 2, 0, 2},
  };
  // clang-format on
  for (const Case& k : cases) {
    MemorySource source(k.bytes);
    DatabaseScan scan = scan_database_source(source);
    EXPECT_EQ(scan.invalid_line, k.invalid_line) << k.what;
    if (scan.invalid_line > 0) continue;
    // The scan has read the source to its end, so the reader needs it back at the start. A failed
    // rewind ends the whole test, not just this case.
    ASSERT_TRUE(source.rewind());
    MergeState state;
    state.field_count = k.fields;
    state.line_count = scan.line_count;
    RecordReader reader(source, scan.encoding, k.fields);
    std::vector<std::string> texts;
    // Starts at 1 because the call that returns true delivers the last record without running the
    // loop body. For 3 lines and 2 fields the first call returns false and the second true, giving
    // 2. The limit of 100 ends the loop if the end is never reported.
    int records = 1;
    while (!reader.next(texts) && records < 100) ++records;
    EXPECT_EQ(records, k.records) << k.what;
    // Compared with the records really read, not with the table, so that the total computed from
    // the scan is tied to the reader itself.
    EXPECT_EQ(merge_record_total(state), records) << k.what;
  }
}

TEST(DatabaseReader, ChunksWithoutTheirLineEnds) {
  // Covers each kind of ending: a CR directly before the line feed is dropped, a CR inside a line
  // stays as a character, an empty line gives an empty chunk, and the unterminated "last" arrives
  // with reached_end set.
  MemorySource source("one\r\n\ntwo\rx\nlast");
  DatabaseReader reader(source, DatabaseEncoding::Bytes);
  DatabaseChunk chunk;
  std::vector<std::pair<std::u32string, bool>> got;
  while (reader.next(chunk)) got.emplace_back(chunk.chars, chunk.reached_end);
  const std::vector<std::pair<std::u32string, bool>> expected = {
      {U"one", false}, {U"", false}, {U"two\rx", false}, {U"last", true}};
  // Comparing the whole list also shows that no extra empty chunk follows "last".
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(reader.at_end());
}

// Under Utf8 the value is a code point to be translated, and one without a counterpart in the code
// page becomes a question mark.
TEST(DatabaseCharacters, CodePage437OfEachEncoding) {
  EXPECT_EQ(database_char_cp437(U'A', DatabaseEncoding::Utf8), 'A');
  EXPECT_EQ(database_char_cp437(U'\u00FC', DatabaseEncoding::Utf8), 0x81);  // ü
  EXPECT_EQ(database_char_cp437(U'\u2500', DatabaseEncoding::Utf8), 0xC4);  // ─
  EXPECT_EQ(database_char_cp437(U'\u20AC', DatabaseEncoding::Utf8), '?');   // €
  // Under Bytes the value is already a code page 437 byte and comes back unchanged; as a code
  // point, C4 would be the letter Ä instead of a line graphic.
  EXPECT_EQ(database_char_cp437(0xC4, DatabaseEncoding::Bytes), 0xC4);
}

}  // namespace
}  // namespace qlwn
