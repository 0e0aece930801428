/*
 * Pins the form file format byte by byte, from the run coding of single bytes up to whole forms
 * and header summaries. Expected output is mostly written out by hand, so a change of layout shows
 * even when writer and reader change together; the round trips then check that decoding undoes
 * encoding. Each form starts as a BlankForm, is altered through its settings and cells, and goes
 * through encode_form or decode_form in memory. Old and malformed input is built by hand, because
 * encode_form writes just the current layout.
 */
#include <gtest/gtest.h>

#include "forms/form_file_codec.h"

namespace qlwn {
namespace {

using Bytes = std::vector<uint8_t>;

// The encoder holds back the current run until it ends, so without the final flush the last run
// would be missing.
Bytes coded(std::initializer_list<std::pair<uint8_t, int>> runs) {
  Bytes out;
  RunEncoder e(out);
  for (auto [v, n] : runs)
    for (int i = 0; i < n; ++i) e.put(v);
  e.flush();
  return out;
}

// A form as form_reset and form_clear_storage leave it.
struct BlankForm : Form {
  BlankForm() {
    for (FormCell& c : chars) c = {' ', 0};
  }
};

// These are 29 bytes: 'V' with version, lines and columns, the type 'M', an empty 'I' record, 'F'
// with eight letters and twelve numbers, and 'B', which opens the body.
Bytes header_of_empty_master() {
  Bytes b = {'V', 0, 64, 80, 'M', 'I', 0, 'F', '.', '.', '.', '6', '.', '.', '.',
             '.', 0, 0,  1,  66,  0,   0, 0,   0,   0,   0,   0,   0,   'B'};
  return b;
}

// A run of four or more becomes the escape 8, the value and the count; shorter runs stay plain
// because packing would not save anything. The byte 8 is escaped even when alone, since a plain 8
// would be read as the start of a run.
TEST(RunCode, EncoderRuns) {
  struct Case {
    std::initializer_list<std::pair<uint8_t, int>> runs;
    Bytes expected;
  };
  // The count is a single byte, so 300 splits into 255 and 45, and 256 leaves one plain byte over.
  const Case cases[] = {
      {{{'x', 9}, {'y', 1}}, {8, 'x', 9, 'y'}},
      {{{'a', 3}}, {'a', 'a', 'a'}},
      {{{'a', 4}}, {8, 'a', 4}},
      {{{'v', 300}}, {8, 'v', 255, 8, 'v', 45}},
      {{{'v', 255}}, {8, 'v', 255}},
      {{{'v', 256}}, {8, 'v', 255, 'v'}},
      {{{8, 1}}, {8, 8, 1}},
      {{{8, 2}, {'a', 1}, {8, 1}}, {8, 8, 2, 'a', 8, 8, 1}},
      {{{0, 2}, {1, 1}}, {0, 0, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(coded(c.runs), c.expected);
}

// A tag first writes out the pending run and then goes out unpacked. The z after 'M' therefore
// starts a new run, and the last tag makes a flush unnecessary.
TEST(RunCode, TagsEndRuns) {
  Bytes out;
  RunEncoder e(out);
  for (int i = 0; i < 5; ++i) e.put('z');
  e.tag('M');
  e.put('z');
  e.tag('*');
  EXPECT_EQ(out, (Bytes{8, 'z', 5, 'M', 'z', '*'}));
}

TEST(RunCode, DecoderReadsWhatTheEncoderWrote) {
  Bytes plain;
  // Every seventh byte is the escape; the 0, 1 or 2 between them forms runs of up to six, on both
  // sides of the packing threshold.
  for (int i = 0; i < 1000; ++i) plain.push_back(static_cast<uint8_t>(i % 7 == 0 ? 8 : (i / 50) % 3));
  Bytes out;
  RunEncoder e(out);
  for (uint8_t b : plain) e.put(b);
  e.flush();
  FormByteReader in(out.data(), out.size());
  Bytes back;
  uint8_t b;
  while (in.coded(b)) back.push_back(b);
  EXPECT_EQ(back, plain);
}

TEST(RunCode, DecoderRefusesZeroCountsAndCutRuns) {
  // The refusal is the same false that marks the end of input, so a caller has to know by itself
  // whether more bytes were due.
  for (Bytes bad : {Bytes{8, 'a', 0}, Bytes{8, 'a'}, Bytes{8}}) {
    FormByteReader in(bad.data(), bad.size());
    uint8_t b;
    EXPECT_FALSE(in.coded(b));
  }
}

TEST(FormWriter, EmptyMasterIsWrittenExactly) {
  BlankForm f;
  Bytes expected = header_of_empty_master();
  // Each line stores its characters and then its flags, here 80 spaces and 80 zeros. The blank
  // form takes 29 + 64 * 6 + 1 = 414 bytes.
  for (int line = 0; line < 64; ++line) expected.insert(expected.end(), {8, 32, 80, 8, 0, 80});
  expected.push_back('*');
  EXPECT_EQ(encode_form(f), expected);
}

TEST(FormWriter, CellHoldingEightAndReservedBit) {
  BlankForm f;
  f.settings.lines = 2;
  f.settings.columns = 8;
  f.cell(0, 3).ch = 8;
  f.flag(1, 0) = CellFlags::Reserved | CellFlags::Bold;
  Bytes expected = {'V', 0,   2, 8,    'M', 'I', 0, 'F', '.', '.', '.', '6', '.', '.', '.', '.', 0, 0, 1, 66, 0,
                    0,   0,   0, 0,    0,   0,   0, 'B', ' ', ' ', ' ', 8,   8,   1,   8,   ' ', 4, 8, 0, 8,  // line 1
                    8,   ' ', 8, 0x10, 8,   0,   7, '*'};                                                     // line 2
  EXPECT_EQ(encode_form(f), expected);
  EXPECT_EQ(f.flag(1, 0), CellFlags::Reserved | CellFlags::Bold);  // the form itself keeps it
}

TEST(FormWriter, AllRecordsInOrder) {
  BlankForm f;
  FormSettings& s = f.settings;
  s.type = FORM_COMPLETED;
  s.version = 7;
  s.lines = 2;
  s.columns = 8;
  // Settings count lines and columns from 1 but cell() counts from 0, so column 6 starts at
  // cell(0, 5). The digits string can stay empty: the writer takes the digits from the cells, here
  // 4029, while the body keeps the 'x'.
  s.auto_number = {true, 1, 6, 4, "", 0};
  f.cell(0, 5).ch = '4';
  f.cell(0, 6).ch = 'x';  // not a digit: written as 0
  f.cell(0, 7).ch = '2';
  // The fourth digit lies past the last column: it still comes from its cell.
  f.cell(0, 8).ch = '9';
  s.auto_date = {true, 2, 1, 12};
  s.auto_time = {true, 2, 5, 3};
  s.description = "Budget";
  s.print_defaults.letters[0] = 'D';
  s.encrypted = true;
  s.stored_key = "K";
  s.has_formulas = true;
  s.formulas[0] = "ABCDEFGH";  // length 8, the escape byte
  s.formulas[99] = "Z";
  Bytes expected = {'V', 7,   2, 8,   'C', 'N', 1,   6,   4,   '4', '0', '2', '9', 'D', 2,   1,   12,  'T',
                    2,   5,   3, 'I', 6,   'B', 'u', 'd', 'g', 'e', 't', 'F', 'D', '.', '.', '6', '.', '.',
                    '.', '.', 0, 0,   1,   66,  0,   0,   0,   0,   0,   0,   0,   0,   'E', 1,   'K', 'B'};
  // Formula i is stored under number 101 + i, and empty formulas write nothing. The length goes
  // through the run coding too, so 8 appears as 8, 8, 1.
  Bytes body = {8, ' ', 5, '4', 'x', '2', 8,   0,   8,   8,   ' ', 8,   8,   0, 8,   'M', 101,
                8, 8,   1, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'M', 200, 1, 'Z', '*'};
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(encode_form(f), expected);
}

TEST(FormWriter, LongTextsAreCutToTheirFieldsAndStrayFieldsLeftOut) {
  BlankForm f;
  FormSettings& s = f.settings;
  s.description = std::string(40, 'd');
  s.has_formulas = true;
  // The writer has to cut this itself, because the reader refuses a formula longer than 60 instead
  // of clipping it.
  s.formulas[4] = std::string(70, 'f');
  // The reader refuses a whole file for a field outside the form, so the writer leaves such a
  // record out.
  s.auto_date = {true, 65, 1, 0};  // below the last line after a resize
  BlankForm back;
  ASSERT_EQ(decode_form(encode_form(f), back), FORM_READ_OK);
  EXPECT_EQ(back.settings.description, std::string(30, 'd'));
  EXPECT_EQ(back.settings.formulas[4], std::string(60, 'f'));
  EXPECT_FALSE(back.settings.auto_date.present);
}

TEST(FormReader, RoundTripOfAFullForm) {
  BlankForm f;
  FormSettings& s = f.settings;
  s.type = FORM_COMPLETED;
  s.lines = FORM_MAX_LINES;
  s.columns = FORM_MAX_COLUMNS;
  for (int line = 0; line < s.lines; ++line)
    for (int column = 0; column < s.columns; ++column) {
      // Characters pass through all 256 values in runs of five, which pack; flags come in runs of
      // three. Reserved is masked off because the writer drops it and the comparison would fail.
      f.cell(line, column).ch = static_cast<uint8_t>((line * 7 + column / 5) % 256);
      f.flag(line, column) = static_cast<uint8_t>((column / 3) % 256 & ~CellFlags::Reserved);
    }
  // Nine digits from column 240 end exactly at column 248, the last one.
  s.auto_number = {true, 132, 240, 9, "", 0};
  s.auto_time = {true, 1, 1, 2};
  s.description = "All of it";
  s.print_defaults.copies = 9;
  s.encrypted = true;
  s.stored_key = "0123456789";
  s.has_formulas = true;
  s.formulas[7] = "A=B*8";
  s.formulas[8] = std::string(60, 8);
  Bytes bytes = encode_form(f);

  BlankForm back;
  // Starting from the other type means that FORM_COMPLETED below must come from the file.
  back.settings.type = FORM_MASTER;
  ASSERT_EQ(decode_form(bytes, back), FORM_READ_OK);
  EXPECT_EQ(back.chars.size(), f.chars.size());
  for (int i = 0; i < FORM_CELLS; ++i) {
    ASSERT_EQ(back.chars[i].ch, f.chars[i].ch) << i;
    ASSERT_EQ(back.flags[i], f.flags[i]) << i;
  }
  const FormSettings& b = back.settings;
  EXPECT_EQ(b.type, FORM_COMPLETED);
  EXPECT_EQ(b.origin, ORIGIN_VERSION);
  EXPECT_EQ(b.lines, 132);
  EXPECT_EQ(b.columns, 248);
  EXPECT_TRUE(b.auto_number.present);
  EXPECT_EQ(b.auto_number.width, 9);
  // The digits were taken from the cells at the field.
  std::string digits;
  // These cells hold 196 to 198, for example (131 * 7 + 239 / 5) % 256 = 196. None is a digit, so
  // nine zeros are expected.
  for (int i = 0; i < 9; ++i) {
    uint8_t c = f.cell(131, 239 + i).ch;
    digits += static_cast<char>(c >= '0' && c <= '9' ? c : '0');
  }
  EXPECT_EQ(b.auto_number.digits, digits);
  // file_position is the index of the first digit in the file, directly behind the width byte.
  EXPECT_EQ(bytes[b.auto_number.file_position], digits[0]);
  EXPECT_EQ(bytes[b.auto_number.file_position - 1], 9);
  EXPECT_EQ(b.auto_time.format, 2);
  EXPECT_EQ(b.description, "All of it");
  EXPECT_EQ(b.print_defaults, s.print_defaults);
  EXPECT_TRUE(b.encrypted);
  EXPECT_EQ(b.stored_key, "0123456789");
  EXPECT_TRUE(b.has_formulas);
  EXPECT_EQ(b.formulas, s.formulas);
  // Encoding again also covers the fields that are not compared one by one.
  EXPECT_EQ(encode_form(back), bytes);
}

TEST(FormReader, SizeRecordWithoutVersion) {
  // 'S' gives lines and columns without the version that 'V' has in front of them. Saving such a
  // form turns it into a 'V' file with version 0.
  Bytes b = {'S', 2, 8, 'M', 'B', 8, 'q', 8, 8, 0, 8, 8, 'r', 8, 8, 0, 8, '*'};
  BlankForm f;
  ASSERT_EQ(decode_form(b, f), FORM_READ_OK);
  EXPECT_EQ(f.settings.origin, ORIGIN_NO_VERSION);
  EXPECT_EQ(f.settings.type, FORM_MASTER);
  EXPECT_EQ(f.cell(0, 7).ch, 'q');
  EXPECT_EQ(f.cell(1, 0).ch, 'r');
  Bytes again = encode_form(f);
  EXPECT_EQ(again[0], 'V');
  EXPECT_EQ(again[1], 0);
}

TEST(FormReader, TwoHundredRecordsWithoutEndMarkAreAccepted) {
  Bytes b = {'S', 2, 8, 'M'};
  // The 'M' and these 199 empty records make 200, where the reader stops without asking for '*'.
  // With one fewer it meets the end of the data first and fails.
  for (int i = 1; i < 200; ++i) b.insert(b.end(), {'I', 0});
  BlankForm f;
  EXPECT_EQ(decode_form(b, f), FORM_READ_OK);
  b.resize(b.size() - 2);
  BlankForm g;
  EXPECT_EQ(decode_form(b, g), FORM_FORMAT_ERROR);
}

TEST(FormReader, OldSeriesLayouts) {
  // The old header is 127 bytes: lines and columns in bytes 0 and 1, and at offset 6 the mark FRM
  // for a master or FOF for a completed form.
  Bytes master(127, 0);
  master[0] = 2;
  master[1] = 8;
  master[6] = 'F', master[7] = 'R', master[8] = 'M';
  // An old master has one byte per cell, line by line, so cell (1, 7) is index 15, or 'p'.
  for (int i = 0; i < 16; ++i) master.push_back(static_cast<uint8_t>('a' + i));
  BlankForm f;
  f.settings.type = FORM_COMPLETED;
  ASSERT_EQ(decode_form(master, f), FORM_READ_OK);
  EXPECT_EQ(f.settings.origin, ORIGIN_OLD_MASTER);
  EXPECT_EQ(f.settings.type, FORM_MASTER);
  EXPECT_EQ(f.settings.lines, 2);
  EXPECT_EQ(f.settings.columns, 8);
  EXPECT_EQ(f.cell(1, 7).ch, 'p');
  EXPECT_EQ(f.cell(2, 0).ch, ' ');

  Bytes completed(127, 0);
  completed[0] = 2;
  completed[1] = 8;
  completed[6] = 'F', completed[7] = 'O', completed[8] = 'F';
  // Here each cell is a character and an attribute: 15 gives no flags, 14 gives Protected.
  for (int i = 0; i < 16; ++i)
    completed.insert(completed.end(), {static_cast<uint8_t>('A' + i), uint8_t(i % 2 ? 14 : 15)});
  BlankForm g;
  ASSERT_EQ(decode_form(completed, g), FORM_READ_OK);
  EXPECT_EQ(g.settings.origin, ORIGIN_OLD_COMPLETED);
  EXPECT_EQ(g.settings.type, FORM_COMPLETED);
  EXPECT_EQ(g.cell(0, 0).ch, 'A');
  EXPECT_EQ(g.flag(0, 0), 0);
  EXPECT_EQ(g.flag(0, 1), CellFlags::Protected);
  // Saved again it is in the current layout.
  Bytes again = encode_form(g);
  EXPECT_EQ(again[0], 'V');
  EXPECT_EQ(again[4], 'C');
}

TEST(FormReader, MalformedFiles) {
  // The 'M' in this position is the form type; an 'M' further on opens a formula record.
  auto form_file = [](Bytes records) {
    Bytes b = {'V', 0, 2, 8, 'M'};
    b.insert(b.end(), records.begin(), records.end());
    return b;
  };
  Bytes body_ok = {'B', 8, ' ', 8, 8, 0, 8, 8, ' ', 8, 8, 0, 8};
  // Everything around the inserted records is well formed, so a refusal comes from the record
  // under test.
  auto with_body = [&](Bytes before, Bytes after) {
    Bytes b = before;
    b.insert(b.end(), body_ok.begin(), body_ok.end());
    b.insert(b.end(), after.begin(), after.end());
    return form_file(b);
  };
  Bytes old_short(60, 0);
  old_short[0] = 2, old_short[1] = 8, old_short[6] = 'F', old_short[7] = 'R', old_short[8] = 'M';
  // All 200 * 250 cell bytes are present, so the size itself, above 132 by 248, has to cause the
  // refusal.
  Bytes old_big(127 + 200 * 250, 'x');
  old_big[0] = 200, old_big[1] = 250, old_big[6] = 'F', old_big[7] = 'R', old_big[8] = 'M';
  struct Case {
    const char* what;
    Bytes bytes;
    int result;
  };
  // Several limits are probed in pairs, with the last accepted value beside the first refused one:
  // formula length 60 and 61, number 200 and 201, width 9 and 10, time format 3 and 4.
  const Case cases[] = {
      {"well formed", with_body({}, {'*'}), FORM_READ_OK},
      {"empty file", {}, FORM_FORMAT_ERROR},
      {"unknown first byte", {'X', 0, 2, 8, 'M', '*'}, FORM_FORMAT_ERROR},
      {"unknown tag", form_file({'Q', '*'}), FORM_FORMAT_ERROR},
      {"ends before the end mark", with_body({}, {}), FORM_FORMAT_ERROR},
      {"ends inside the size record", {'V', 0, 2}, FORM_FORMAT_ERROR},
      {"lines beyond the planes", {'V', 0, 133, 8, 'M', '*'}, FORM_FORMAT_ERROR},
      {"columns beyond the planes", {'S', 2, 249, 'M', '*'}, FORM_FORMAT_ERROR},
      {"zero size", {'S', 0, 0, 'M', '*'}, FORM_FORMAT_ERROR},
      {"largest size", {'S', 132, 248, 'M', '*'}, FORM_READ_OK},
      {"ends inside the body", form_file({'B', 8, ' ', 8, 8, 0}), FORM_FORMAT_ERROR},
      {"run count of zero", form_file({'B', 8, ' ', 0, '*'}), FORM_FORMAT_ERROR},
      {"auto number width 1", with_body({'N', 1, 1, 1, '5'}, {'*'}), FORM_FORMAT_ERROR},
      {"auto number width 10", with_body({'N', 1, 1, 10, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0'}, {'*'}),
       FORM_FORMAT_ERROR},
      {"auto number width 9", with_body({'N', 1, 1, 9, '1', '2', '3', '4', '5', '6', '7', '8', '9'}, {'*'}),
       FORM_READ_OK},
      {"auto number below the form", with_body({'N', 3, 1, 2, '1', '2'}, {'*'}), FORM_FORMAT_ERROR},
      {"auto number at column 0", with_body({'N', 1, 0, 2, '1', '2'}, {'*'}), FORM_FORMAT_ERROR},
      {"auto number digits cut", form_file({'N', 1, 1, 5, '1'}), FORM_FORMAT_ERROR},
      {"auto date past the last column", with_body({'D', 1, 9, 0}, {'*'}), FORM_FORMAT_ERROR},
      {"auto date format 13", with_body({'D', 1, 1, 13}, {'*'}), FORM_FORMAT_ERROR},
      {"auto time format 4", with_body({'T', 1, 1, 4}, {'*'}), FORM_FORMAT_ERROR},
      {"auto time format 3", with_body({'T', 2, 8, 3}, {'*'}), FORM_READ_OK},
      {"description cut short", form_file({'I', 5, 'a', 'b'}), FORM_FORMAT_ERROR},
      {"print defaults cut short", form_file({'F', 1, 2, 3}), FORM_FORMAT_ERROR},
      {"key cut short", form_file({'E', 3, 'k'}), FORM_FORMAT_ERROR},
      {"formula number 100", with_body({}, {'M', 100, 1, 'a', '*'}), FORM_FORMAT_ERROR},
      {"formula number 201", with_body({}, {'M', 201, 1, 'a', '*'}), FORM_FORMAT_ERROR},
      {"formula number 200", with_body({}, {'M', 200, 1, 'a', '*'}), FORM_READ_OK},
      {"formula of 61", with_body({}, {'M', 101, 61, 8, 'a', 61, '*'}), FORM_FORMAT_ERROR},
      {"formula of 60", with_body({}, {'M', 101, 60, 8, 'a', 60, '*'}), FORM_READ_OK},
      {"formula cut short", with_body({}, {'M', 101, 5, 'a'}), FORM_FORMAT_ERROR},
      {"old series shorter than its header", old_short, FORM_FORMAT_ERROR},
      {"old series beyond the planes", old_big, FORM_FORMAT_ERROR},
      {"shorter than an old header, current layout", {'S', 2, 8, 'M', '*'}, FORM_READ_OK},
  };
  for (const Case& c : cases) {
    BlankForm f;
    EXPECT_EQ(decode_form(c.bytes, f), c.result) << c.what;
  }
}

TEST(FormReader, OverlongDescriptionAndKeyAreClipped) {
  Bytes b = {'S', 2, 8, 'M', 'I', 35};
  // The reader keeps 30 of 35 characters here and 10 of 12 in the key, yet must step over all of
  // them, or the rest would be taken for tags.
  for (int i = 0; i < 35; ++i) b.push_back(static_cast<uint8_t>('a' + i % 26));
  b.insert(b.end(), {'E', 12, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'x', 'y', '*'});
  BlankForm f;
  ASSERT_EQ(decode_form(b, f), FORM_READ_OK);
  EXPECT_EQ(f.settings.description, "abcdefghijklmnopqrstuvwxyzabcd");
  EXPECT_EQ(f.settings.stored_key, "1234567890");
}

TEST(FormInfoReader, HeadersOfEachLayout) {
  BlankForm f;
  f.settings.lines = 10;
  f.settings.columns = 100;
  f.settings.description = "Invoice";
  f.settings.print_defaults.copies = 4;
  f.settings.auto_number = {true, 1, 1, 3, "", 0};
  f.settings.auto_date = {true, 2, 1, 0};
  f.settings.encrypted = true;
  f.settings.stored_key = "SECRET";
  FormInfo info;
  int wrong = 0;
  // The callback receives tags the header reader does not know. The 'N', 'D' and 'E' records must
  // be stepped over silently, and the body must not be searched for tags.
  decode_form_info(encode_form(f), info, [&](uint8_t) { ++wrong; });
  EXPECT_EQ(info.lines, 10);
  EXPECT_EQ(info.columns, 100);
  EXPECT_EQ(info.description, "Invoice");
  EXPECT_EQ(info.print_defaults.copies, 4);
  EXPECT_EQ(wrong, 0);

  // Ten bytes are enough for a summary, whereas decode_form needs the full old header.
  Bytes old(10, 0);
  old[0] = 20, old[1] = 30, old[6] = 'F', old[7] = 'O', old[8] = 'F';
  FormInfo old_info;
  decode_form_info(old, old_info);
  EXPECT_EQ(old_info.lines, 20);
  EXPECT_EQ(old_info.columns, 30);
  EXPECT_EQ(old_info.description, "Old form.  No description yet!");

  FormInfo junk;
  std::vector<uint8_t> seen;
  // The unknown 'Z' is reported and skipped as one byte, so the 'I' record behind it is still
  // read; decode_form fails on an unknown tag.
  decode_form_info({'S', 3, 9, 'M', 'Z', 'I', 2, 'h', 'i', 'B'}, junk, [&](uint8_t c) { seen.push_back(c); });
  EXPECT_EQ(seen, (std::vector<uint8_t>{'Z'}));
  EXPECT_EQ(junk.lines, 3);
  EXPECT_EQ(junk.description, "hi");

  // Sizes the form reader refuses are not shown, whatever the header claims.
  struct SizeCase {
    const char* what;
    Bytes bytes;
  };
  Bytes old_huge(10, 0);
  old_huge[0] = 255, old_huge[1] = 255, old_huge[6] = 'F', old_huge[7] = 'R', old_huge[8] = 'M';
  // Accepted sizes run from 2 by 8 to 132 by 248, and each entry breaks at least one of these
  // bounds.
  for (const SizeCase& c : std::vector<SizeCase>{
           {"255 x 255", {'S', 255, 255, 'M', 'I', 2, 'h', 'i', 'B'}},
           {"too few lines", {'S', 1, 80, 'M', 'B'}},
           {"too few columns", {'S', 20, 7, 'M', 'B'}},
           {"too many columns", {'S', 20, 249, 'M', 'B'}},
           {"old series 255 x 255", old_huge},
       }) {
    FormInfo bad;
    decode_form_info(c.bytes, bad);
    EXPECT_EQ(bad.lines, 0) << c.what;
    EXPECT_EQ(bad.columns, 0) << c.what;
    BlankForm refused;
    EXPECT_NE(decode_form(c.bytes, refused), FORM_READ_OK) << c.what;
  }

  FormInfo none;
  decode_form_info({}, none);
  EXPECT_EQ(none.lines, 0);
  EXPECT_EQ(none.print_defaults, PrintDefaults::defaults());
  EXPECT_EQ(none.description, "Old form.  No description yet!");
}

}  // namespace
}  // namespace qlwn
