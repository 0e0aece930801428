#include "editor/auto_fields/auto_field_placement.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/form_cells.h"

namespace qlwn {
namespace {

using test::cells_text;
using test::put_text;

std::unique_ptr<Form> blank_form(int lines, int columns) {
  auto f = std::make_unique<Form>();
  f->settings.lines = lines;
  f->settings.columns = columns;
  return f;
}

TEST(AutoNumberPlacement, NeedsAColumnRightOfTheField) {
  struct Case {
    int width, column;
    bool placed;
    const char* digits;
  };
  // On an 80-column form the last column (79) must stay free.
  // clang-format off
  const Case cases[] = {
      {5, 74, true, "00001"}, {5, 75, false, ""}, {9, 70, true, "000000001"},
      {9, 71, false, ""},     {2, 77, true, "01"}, {2, 78, false, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto f = blank_form(20, 80);
    put_text(*f, 3, 60, std::string(20, 'x'), CellFlags::Bold);
    f->settings.auto_number.width = c.width;
    EXPECT_EQ(place_auto_number(*f, 3, c.column), c.placed) << c.width << " at " << c.column;
    const AutoNumberField& n = f->settings.auto_number;
    EXPECT_EQ(n.present, c.placed);
    if (c.placed) {
      EXPECT_EQ(n.line, 4);
      EXPECT_EQ(n.column, c.column + 1);
      EXPECT_EQ(n.digits, c.digits);
      EXPECT_EQ(cells_text(*f, 3, c.column, c.width), c.digits);
      EXPECT_EQ(f->flag(3, c.column), 0);
    } else {
      EXPECT_EQ(cells_text(*f, 3, 60, 20), std::string(20, 'x'));
    }
  }
}

TEST(AutoNumberPlacement, PlacingAgainRestartsAtOne) {
  auto f = blank_form(20, 80);
  f->settings.auto_number = {true, 2, 3, 5, "00042", 0};
  ASSERT_TRUE(place_auto_number(*f, 5, 10));
  EXPECT_EQ(f->settings.auto_number.digits, "00001");
  EXPECT_EQ(f->settings.auto_number.line, 6);
}

TEST(AutoNumberWidth, RewritesThePlacedNumberAndBlanksTheSurplus) {
  struct Case {
    const char* name;
    int old_width, column, new_width;
    WidthChange result;
    const char* cells;  // the 12 cells from column 60
  };
  const Case cases[] = {
      {"narrower", 5, 60, 3, WidthChange::Changed, "001  xxxxxxx"},
      {"wider", 3, 60, 5, WidthChange::Changed, "00001xxxxxxx"},
      {"wider than the room left", 5, 74, 6, WidthChange::NotEnoughSpace, "xxxxxxxxxxxx"},
      {"just fits", 5, 74, 5, WidthChange::Changed, "xxxxxxxxxxxx"},
      {"too wide", 5, 60, 10, WidthChange::Invalid, "00001xxxxxxx"},
      {"too narrow", 5, 60, 1, WidthChange::Invalid, "00001xxxxxxx"},
  };
  for (const Case& c : cases) {
    auto f = blank_form(20, 80);
    put_text(*f, 3, 60, std::string(20, 'x'));
    f->settings.auto_number.width = c.old_width;
    ASSERT_TRUE(place_auto_number(*f, 3, c.column)) << c.name;
    EXPECT_EQ(change_auto_number_width(*f, c.new_width), c.result) << c.name;
    EXPECT_EQ(cells_text(*f, 3, 60, 12), c.cells) << c.name;
    const AutoNumberField& n = f->settings.auto_number;
    int width = c.result == WidthChange::Changed ? c.new_width : c.old_width;
    EXPECT_EQ(n.width, width) << c.name;
    EXPECT_EQ(n.digits, first_auto_number(width)) << c.name;
  }
}

TEST(AutoNumberWidth, WithoutAFieldOnlyTheWidthChanges) {
  auto f = blank_form(20, 80);
  EXPECT_EQ(change_auto_number_width(*f, 3), WidthChange::Changed);
  EXPECT_EQ(f->settings.auto_number.width, 3);
  EXPECT_EQ(f->settings.auto_number.digits, "001");
  EXPECT_FALSE(f->settings.auto_number.present);
  EXPECT_EQ(cells_text(*f, 0, 0, 3), "   ");
}

TEST(AutoNumberWidth, ProtectedCellsKeepTheirContent) {
  auto f = blank_form(20, 80);
  ASSERT_TRUE(place_auto_number(*f, 0, 0));
  put_text(*f, 0, 1, "P", CellFlags::Protected);
  put_text(*f, 0, 4, "Q", CellFlags::Protected);
  ASSERT_EQ(change_auto_number_width(*f, 2), WidthChange::Changed);
  EXPECT_EQ(cells_text(*f, 0, 0, 6), "0P  Q ");
}

TEST(FieldText, SkipsProtectedCellsAndStopsAtTheFormsEdge) {
  auto f = blank_form(20, 40);
  put_text(*f, 1, 0, "Date:", CellFlags::Protected);
  put_text(*f, 1, 5, "   ", CellFlags::Bold | CellFlags::Attr2);
  write_field_text(*f, 1, 3, "12/31/92");
  EXPECT_EQ(cells_text(*f, 1, 0, 11), "Date:/31/92");
  EXPECT_EQ(f->flag(1, 3), CellFlags::Protected);
  EXPECT_EQ(f->flag(1, 5), 0);

  write_field_text(*f, 2, 36, "12:30 PM");
  EXPECT_EQ(cells_text(*f, 2, 36, 4), "12:3");
  EXPECT_EQ(f->cell(2, 40).ch, ' ');
}

TEST(AutoDateTimePlacement, TheTextMustLeaveAColumnFree) {
  auto f = blank_form(20, 80);
  EXPECT_FALSE(place_auto_field(*f, AutoFieldKind::Time, 2, 69, "12:30:00 PM"));
  EXPECT_FALSE(f->settings.auto_time.present);
  EXPECT_TRUE(place_auto_field(*f, AutoFieldKind::Time, 2, 68, "12:30:00 PM"));
  EXPECT_EQ(cells_text(*f, 2, 68, 11), "12:30:00 PM");
  EXPECT_EQ(f->settings.auto_time.line, 3);
  EXPECT_EQ(f->settings.auto_time.column, 69);
  EXPECT_FALSE(f->settings.auto_date.present);
}

}  // namespace
}  // namespace qlwn
