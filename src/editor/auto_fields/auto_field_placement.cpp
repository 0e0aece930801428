/*
 * Keeps the settings of an auto field and the cells that show it in step. The placing functions
 * check the fit first, then record the position and write the text; a width change does the same
 * for the number where it stands. Cell writes go through write_cell, which skips protected cells
 * and those outside the form, so text may be written partly.
 */
#include "editor/auto_fields/auto_field_placement.h"

namespace qlwn {

namespace {

// Puts one character into an unprotected cell inside the form; protected
// cells and cells beyond the form's columns are left alone.
void write_cell(Form& f, int line, int column, uint8_t ch) {
  const FormSettings& s = f.settings;
  if (line < 0 || line >= s.lines || column < 0 || column >= s.columns) return;
  if (f.flag(line, column) & CellFlags::Protected) return;
  f.cell(line, column).ch = ch;
  f.flag(line, column) = 0;
}

}  // namespace

AutoField& auto_field(FormSettings& s, AutoFieldKind kind) {
  return kind == AutoFieldKind::Date ? s.auto_date : s.auto_time;
}

void write_field_text(Form& f, int line, int column, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i)
    write_cell(f, line, column + static_cast<int>(i), static_cast<uint8_t>(text[i]));
}

bool auto_field_fits(const FormSettings& s, int column, int length) {
  // In an 80-column form a field of 5 fits at column 74, where 79 is below 80, but not at column
  // 75.
  return column >= 0 && column + length < s.columns;
}

std::string first_auto_number(int width) {
  // Without this test a width of 0 would turn width - 1 into a huge string length.
  if (width < 1) return {};
  return std::string(static_cast<size_t>(width - 1), '0') + "1";
}

bool place_auto_number(Form& f, int line, int column) {
  AutoNumberField& n = f.settings.auto_number;
  if (line < 0 || line >= f.settings.lines || !auto_field_fits(f.settings, column, n.width)) return false;
  n.present = true;
  n.line = line + 1;
  n.column = column + 1;
  n.digits = first_auto_number(n.width);
  write_field_text(f, line, column, n.digits);
  return true;
}

WidthChange change_auto_number_width(Form& f, int width) {
  if (width < AUTO_NUMBER_MIN_WIDTH || width > AUTO_NUMBER_MAX_WIDTH) return WidthChange::Invalid;
  AutoNumberField& n = f.settings.auto_number;
  // Back to counting from 0. The two values mean something only while the field is present, and
  // are used only then.
  const int line = n.line - 1;
  const int column = n.column - 1;
  if (n.present && !auto_field_fits(f.settings, column, width)) return WidthChange::NotEnoughSpace;
  // Kept because n.width is overwritten next and the blanking below needs the old value.
  const int old_width = n.width;
  n.width = width;
  n.digits = first_auto_number(width);
  if (n.present) {
    write_field_text(f, line, column, n.digits);
    // Going from 5 to 3 blanks the cells at offsets 3 and 4; a wider number skips this loop.
    for (int i = width; i < old_width; ++i) write_cell(f, line, column + i, CHAR_BLANK);
  }
  return WidthChange::Changed;
}

bool place_auto_field(Form& f, AutoFieldKind kind, int line, int column, const std::string& text) {
  if (line < 0 || line >= f.settings.lines || !auto_field_fits(f.settings, column, static_cast<int>(text.size())))
    return false;
  AutoField& field = auto_field(f.settings, kind);
  field.present = true;
  field.line = line + 1;
  field.column = column + 1;
  write_field_text(f, line, column, text);
  return true;
}

}  // namespace qlwn
