#include "editor/transfer/export_format.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"
#include "print/printer_types.h"

namespace qlwn {

namespace {

// Format 1 separates fields by CR LF and ends with nothing; 2 to 5 are
// delimited records ending in CR LF; 6 to 8 run the fields together.
constexpr std::array<ExportFormat, 8> FORMATS = {{
    {"\r\n", false, ""},
    {",", true, "\r\n"},
    {",", false, "\r\n"},
    {"/", true, "\r\n"},
    {"*", true, "\r\n"},
    {"", false, "\r\n"},
    {"", false, ""},
    {"", false, "\r"},
}};

// Appends the output form of one cell character.
void append_char(std::string& out, uint8_t ch, char output_mode) {
  switch (output_mode) {
    case 'T': out += static_cast<char>(draft_translation(ch)); break;
    case 'U': out += cp437_utf8(ch); break;
    default: out += static_cast<char>(ch); break;
  }
}

void append_text(std::string& out, const Form& form, const BlockRect& r, char mode) {
  for (int line = r.first_line; line <= r.last_line; ++line) {
    for (int column = r.first_column; column <= r.last_column; ++column)
      append_char(out, form.cell(line, column).ch, mode);
    out += "\r\n";
  }
}

// The range is one stream of cells: a line end writes nothing, so an
// unprotected area that runs from one line into the next is one field.
void append_fields(std::string& out, const Form& form, const BlockRect& r, char mode, const ExportFormat& f) {
  bool in_field = false, separator_due = true, quote_due = true, first_field = true;
  for (int line = r.first_line; line <= r.last_line; ++line) {
    for (int column = r.first_column; column <= r.last_column; ++column) {
      if (form.flag(line, column) & CellFlags::Protected) {
        separator_due = quote_due = true;
        if (in_field) {
          in_field = false;
          if (f.quoted) out += '"';
        }
        continue;
      }
      if (separator_due && !first_field) out += f.between;
      separator_due = first_field = false;
      if (quote_due) {
        if (f.quoted) out += '"';
        quote_due = false;
      }
      in_field = true;
      append_char(out, form.cell(line, column).ch, mode);
    }
  }
  if (in_field && f.quoted) out += '"';
}

}  // namespace

const ExportFormat& export_format(char digit) {
  int k = digit - '1';
  return FORMATS[(k >= 0 && k < 8) ? k : 0];
}

BlockRect export_range(const Form& form, const ExportOptions& options) {
  const EditorView& v = form.view;
  if (options.block_only == 'Y' && v.block_marked) return block_marks(v);
  return {0, 0, form.settings.lines - 1, form.settings.columns - 1};
}

std::string export_bytes(const Form& form, const BlockRect& range, const ExportOptions& options) {
  // A range from a damaged block state must never index outside the planes.
  BlockRect r = range;
  r.first_line = std::max(r.first_line, 0);
  r.first_column = std::max(r.first_column, 0);
  r.last_line = std::min(r.last_line, FORM_MAX_LINES - 1);
  r.last_column = std::min(r.last_column, FORM_MAX_COLUMNS - 1);
  const ExportFormat& f = export_format(options.export_format);
  std::string out;
  if (options.field_export == 'Y')
    append_fields(out, form, r, options.output_mode, f);
  else
    append_text(out, form, r, options.output_mode);
  out += f.end_mark;
  return out;
}

}  // namespace qlwn
