/*
 * Checks, byte for byte, what export_bytes writes for small forms. Each test fills its own form,
 * sets the options, lets export_range choose the cells and hands that range to export_bytes with
 * the same form and options. With field_export set to Y the unprotected areas come out as fields;
 * otherwise the range comes out line by line. The two parameterized suites each run one form
 * through a list of format codes or output modes.
 */
#include "editor/transfer/export_format.h"

#include <gtest/gtest.h>

#include "support/form_cells.h"

namespace qlwn {
namespace {

using test::put_text;

// A completed form line: "Name:" protected, a 10-cell area holding SMITH,
// " Age:" protected, a 4-cell area holding 42, then protected blanks.
Form smith_form() {
  Form f;
  f.settings.type = FORM_COMPLETED;
  f.settings.lines = 1;
  f.settings.columns = 25;
  // The texts below fill columns 0 to 23, so column 24 keeps this flag and ends the second area
  // after four cells.
  for (int c = 0; c < 25; ++c) f.flag(0, c) = CellFlags::Protected;
  put_text(f, 0, 0, "Name:", CellFlags::Protected);
  put_text(f, 0, 5, "SMITH     ");
  put_text(f, 0, 15, " Age:", CellFlags::Protected);
  put_text(f, 0, 20, "42  ");
  return f;
}

struct FieldCase {
  char format;
  std::string bytes;
};

class FieldExport : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldExport, SmithAndFortyTwo) {
  Form f = smith_form();
  ExportOptions o;
  o.field_export = 'Y';
  o.export_format = GetParam().format;
  EXPECT_EQ(export_bytes(f, export_range(f, o), o), GetParam().bytes);
}

// Fields keep their trailing blanks. Formats 6, 7 and 8 put nothing between them and differ only
// in the ending: CR LF, nothing, or CR.
INSTANTIATE_TEST_SUITE_P(
    AllFormats, FieldExport,
    ::testing::Values(FieldCase{'1', "SMITH     \r\n42  "}, FieldCase{'2', "\"SMITH     \",\"42  \"\r\n"},
                      FieldCase{'3', "SMITH     ,42  \r\n"}, FieldCase{'4', "\"SMITH     \"/\"42  \"\r\n"},
                      FieldCase{'5', "\"SMITH     \"*\"42  \"\r\n"}, FieldCase{'6', "SMITH     42  \r\n"},
                      FieldCase{'7', "SMITH     42  "}, FieldCase{'8', "SMITH     42  \r"}));

TEST(FieldExport, UnprotectedFirstCellHasNoSeparatorAndAreasJoinAcrossLines) {
  Form f;
  f.settings.lines = 2;
  f.settings.columns = 4;
  put_text(f, 0, 0, "AB", 0);
  put_text(f, 0, 2, "xx", CellFlags::Protected);
  put_text(f, 1, 0, "CD", 0);  // a protected cell stands between AB and CD
  put_text(f, 1, 2, "EF", 0);
  ExportOptions o;
  o.field_export = 'Y';
  o.export_format = '2';
  EXPECT_EQ(export_bytes(f, export_range(f, o), o), "\"AB\",\"CDEF\"\r\n");
  // Without the protected cells the whole range is one field.
  put_text(f, 0, 2, "GH", 0);
  EXPECT_EQ(export_bytes(f, export_range(f, o), o), "\"ABGHCDEF\"\r\n");
}

TEST(TextExport, ThreeByFiveFormGivesThreeLinesOfFive) {
  Form f;
  f.settings.lines = 3;
  f.settings.columns = 5;
  put_text(f, 0, 0, "ab");
  put_text(f, 2, 4, "z");
  ExportOptions o;
  EXPECT_EQ(export_bytes(f, export_range(f, o), o), "ab   \r\n     \r\n    z\r\n");
  o.export_format = '2';
  // Outside field export, format 2 adds no quotes, just one more CR LF after the last line.
  EXPECT_EQ(export_bytes(f, export_range(f, o), o), "ab   \r\n     \r\n    z\r\n\r\n");
}

TEST(TextExport, BlockOnlyWhenMarked) {
  Form f;
  f.settings.lines = 3;
  f.settings.columns = 5;
  put_text(f, 1, 0, "hello");
  ExportOptions o;
  o.block_only = 'Y';
  f.view.block_marked = true;
  f.view.block_first_line = f.view.block_last_line = 1;
  // Block columns count from 0 and include both ends, so 1 to 3 cut "ell" out of "hello".
  f.view.block_first_column = 1;
  f.view.block_last_column = 3;
  EXPECT_EQ(export_bytes(f, export_range(f, o), o), "ell\r\n");
  f.view.block_marked = false;
  EXPECT_EQ(export_range(f, o).last_line, 2);
}

struct ModeCase {
  char mode;
  std::string bytes;
};

class OutputMode : public ::testing::TestWithParam<ModeCase> {};

// A box corner, a line, the field marker and a letter.
TEST_P(OutputMode, BoxCharactersAndMarker) {
  Form f;
  f.settings.lines = 1;
  f.settings.columns = 4;
  put_text(f, 0, 0, "\xDA\xC4~a");
  ExportOptions o;
  o.output_mode = GetParam().mode;
  EXPECT_EQ(export_bytes(f, export_range(f, o), o), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(GTU, OutputMode,
                         ::testing::Values(ModeCase{'G', "\xDA\xC4~a\r\n"}, ModeCase{'T', "-- a\r\n"},
                                           ModeCase{'U', "\u250C\u2500~a\r\n"}));

}  // namespace
}  // namespace qlwn
