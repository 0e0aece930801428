// The merge over a form: finding the "^" fields, reading records in one pass
// (checked against reading each record by opening the data again and
// skipping the records before it), and placing a record into the form.
#include "print/batch/merge_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_model.h"
#include "support/form_cells.h"

namespace qlwn {
namespace {

struct Record {
  std::vector<std::string> texts;
  bool last;
  bool operator==(const Record&) const = default;
};

std::vector<Record> read_all(const std::string& data, int fields) {
  MemorySource source(data);
  RecordReader reader(source, DatabaseEncoding::Bytes, fields);
  std::vector<Record> records;
  for (int guard = 0; guard < 1000; ++guard) {
    Record r;
    r.last = reader.next(r.texts);
    records.push_back(r);
    if (r.last) break;
  }
  return records;
}

// The record as read by opening the data again for every record, skipping
// fields x index chunks, reading the fields until the end, and reading one
// chunk ahead.
std::vector<Record> read_all_by_reopening(const std::string& data, int fields) {
  std::vector<Record> records;
  for (int index = 0; index < 1000; ++index) {
    MemorySource source(data);
    DatabaseReader reader(source, DatabaseEncoding::Bytes);
    DatabaseChunk chunk;
    for (int skip = 0; skip < fields * index; ++skip) reader.next(chunk);
    Record r;
    for (int k = 0; k < fields && !reader.at_end(); ++k)
      if (reader.next(chunk)) r.texts.emplace_back(chunk.chars.begin(), chunk.chars.end());
    if (!reader.at_end()) reader.next(chunk);
    r.last = reader.at_end();
    records.push_back(r);
    if (r.last) break;
  }
  return records;
}

TEST(RecordReader, RecordsAndTheLastRecordRule) {
  struct Case {
    const char* what;
    std::string data;
    int fields;
    std::vector<Record> records;
  };
  // clang-format off
  const Case cases[] = {
      {"9 lines, 3 fields: three records",
       "a1\na2\na3\nb1\nb2\nb3\nc1\nc2\nc3\n",
       3,
       {{{"a1", "a2", "a3"}, false}, {{"b1", "b2", "b3"}, false}, {{"c1", "c2", "c3"}, true}}},
      {"10 lines, 3 fields: a fourth record with one field",
       "a1\na2\na3\nb1\nb2\nb3\nc1\nc2\nc3\nd1\n",
       3,
       {{{"a1", "a2", "a3"}, false}, {{"b1", "b2", "b3"}, false}, {{"c1", "c2", "c3"}, false}, {{"d1"}, true}}},
      {"a last line without a line feed ends the record that reads it ahead",
       "a1\na2\na3\nb1",
       3,
       {{{"a1", "a2", "a3"}, true}}},
      {"a last line without a line feed inside a record is read",
       "a1\na2\na3",
       3,
       {{{"a1", "a2", "a3"}, true}}},
      {"one field", "x\ny\n", 1, {{{"x"}, false}, {{"y"}, true}}},
      {"empty data", "", 2, {{{}, true}}},
      {"empty lines are empty fields", "\n\nz\n", 2, {{{"", ""}, false}, {{"z"}, true}}},
  };
  // clang-format on
  for (const Case& k : cases) {
    EXPECT_EQ(read_all(k.data, k.fields), k.records) << k.what;
    EXPECT_EQ(read_all_by_reopening(k.data, k.fields), k.records) << k.what;
  }
}

TEST(RecordReader, OnePassReadsWhatReopeningReads) {
  // Every mix of full lines, a missing last line feed and a long line, for
  // one to four fields.
  const std::string long_line(300, 'L');
  for (int lines = 0; lines <= 9; ++lines)
    for (int variant = 0; variant < 3; ++variant) {
      std::string data;
      for (int l = 0; l < lines; ++l) data += (variant == 2 && l == 1 ? long_line : "r" + std::to_string(l)) + "\n";
      if (variant == 1) data += "tail";
      for (int fields = 1; fields <= 4; ++fields)
        EXPECT_EQ(read_all(data, fields), read_all_by_reopening(data, fields))
            << lines << " lines, variant " << variant << ", " << fields << " fields";
    }
}

TEST(RecordReader, Utf8TextsBecomeCodePage437) {
  MemorySource source("M\xC3\xBCller\n\xE2\x94\x80\n");
  RecordReader reader(source, DatabaseEncoding::Utf8, 2);
  std::vector<std::string> texts;
  EXPECT_TRUE(reader.next(texts));
  EXPECT_EQ(texts, (std::vector<std::string>{"M\x81ller", "\xC4"}));
}

struct FormFixture {
  FormFixture(int lines, int columns) {
    form.settings.lines = lines;
    form.settings.columns = columns;
  }
  std::string line(int l) const { return test::cells_text(form, l, 0, form.settings.columns); }
  Form form;
};

TEST(MergeFields, UnprotectedCaretsInScanOrder) {
  FormFixture f(3, 10);
  test::put_text(f.form, 0, 0, "Name: ^   ");
  test::put_text(f.form, 0, 0, "Name: ", CellFlags::Protected);
  test::put_text(f.form, 1, 0, "^ ^", 0);
  test::put_text(f.form, 1, 4, "^", CellFlags::Protected);  // protected: not a field
  test::put_text(f.form, 2, 9, "^");
  f.form.cell(2, 10).ch = '^';  // beyond the form's width
  MergeState state;
  find_merge_fields(f.form, state);
  ASSERT_EQ(state.field_count, 4);
  const int lines[] = {0, 1, 1, 2}, columns[] = {6, 0, 2, 9};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(state.field_line[k], lines[k]) << k;
    EXPECT_EQ(state.field_column[k], columns[k]) << k;
  }
}

TEST(MergeFields, TheHundredAndFirstIsIgnored) {
  FormFixture f(2, 101);
  test::put_text(f.form, 0, 0, std::string(101, '^'));
  test::put_text(f.form, 1, 0, "^");
  MergeState state;
  find_merge_fields(f.form, state);
  EXPECT_EQ(state.field_count, MERGE_MAX_FIELDS);
  EXPECT_EQ(state.field_line[99], 0);
  EXPECT_EQ(state.field_column[99], 99);
}

TEST(MergeFields, RecordTotalCountsTheIncompleteRecord) {
  MergeState state;
  state.field_count = 3;
  for (auto [lines, total] : {std::pair{9, 3}, {10, 4}, {0, 0}, {2, 1}}) {
    state.line_count = lines;
    EXPECT_EQ(merge_record_total(state), total) << lines;
  }
}

TEST(PlaceRecord, TextsFillFieldsToTheRight) {
  struct Case {
    const char* what;
    std::vector<std::string> texts;
    std::string line0, line1;
  };
  // Line 0: "To:" protected, a field at 4 followed by unprotected "zz" (which
  // is cleared) and a protected "|" at 7; line 1: a field at 7 near the edge.
  const Case cases[] = {
      {"short texts", {"ab", "c"}, "To: ab | .", "old    c  "},
      {"a protected cell is skipped, the text goes on behind it", {"abcdef", "xyz"}, "To: abc|e.", "old    xyz"},
      {"cut at the edge of the form", {"", "123456"}, "To:    | .", "old    123"},
      {"fewer texts than fields leave the fields blank", {"q"}, "To: q  | .", "old       "},
  };
  for (const Case& k : cases) {
    FormFixture f(2, 10);
    test::put_text(f.form, 0, 0, "To:", CellFlags::Protected);
    test::put_text(f.form, 0, 3, " ^zz");
    test::put_text(f.form, 0, 7, "|", CellFlags::Protected);
    test::put_text(f.form, 0, 8, "^");
    test::put_text(f.form, 0, 9, ".", CellFlags::Protected);
    test::put_text(f.form, 1, 0, "old", CellFlags::Protected);
    test::put_text(f.form, 1, 3, "    ^  ");
    MergeState state;
    find_merge_fields(f.form, state);
    state.field_count = 2;  // the "^" at column 8 of line 0 is left out
    state.field_line[1] = 1;
    state.field_column[1] = 7;
    place_record(f.form, state, k.texts);
    EXPECT_EQ(f.line(0), k.line0) << k.what;
    EXPECT_EQ(f.line(1), k.line1) << k.what;
  }
}

}  // namespace
}  // namespace qlwn
