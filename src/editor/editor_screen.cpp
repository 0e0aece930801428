/*
 * Copies the visible part of the form's planes into the screen image and keeps the title and
 * status lines current. The view holds the window's origin and a cursor relative to it, while the
 * editor state caches what was last drawn, so a refresh repaints only what differs. Fitting the
 * view comes before drawing, because the drawing code relies on the clamped sizes and origin.
 * Single-cell edits go straight to the image without repainting the window.
 */
#include "editor/editor_screen.h"

#include <algorithm>

#include "editor/cursor_movement.h"
#include "editor/editor.h"
#include "forms/form_model.h"
#include "screen/dialogs/status_lines.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Row 0 holds the title and row 24 the status line, which leaves rows 1 to 23 for the form.
constexpr int WINDOW_TOP_ROW = 1;
constexpr int STATUS_ROW = 24;

int status_attr(Program& p) { return colour_attr(p, COLOR_SECOND_BG, COLOR_MAIN_TEXT); }

void draw_window(Program& p) {
  const EditorState& e = p.editor;
  const EditorView& v = p.form.view;
  for (int r = 0; r < e.view_rows; ++r) {
    int line = v.top_line + r;
    for (int c = 0; c < e.view_columns; ++c) {
      const FormCell& cell = p.form.cell(line, v.left_column + c);
      p.screen.image.at(WINDOW_TOP_ROW + r, c) = Cell{cell.ch, cell.colour};
    }
  }
}

}  // namespace

void editor_fit_view(Program& p) {
  EditorState& e = p.editor;
  FormSettings& s = p.form.settings;
  // The form's size is clamped first because the window size, and then the view limits, are
  // derived from it.
  s.lines = std::clamp(s.lines, FORM_MIN_LINES, FORM_MAX_LINES);
  s.columns = std::clamp(s.columns, FORM_MIN_COLUMNS, FORM_MAX_COLUMNS);
  e.view_rows = std::min(23, s.lines);
  e.view_columns = std::min(SCREEN_COLS, s.columns);
  EditorView& v = p.form.view;
  // The window is never taller than the form, so the upper limit cannot be negative. A form of 60
  // lines shows 23 and lets top_line run from 0 to 37.
  v.top_line = std::clamp(v.top_line, 0, s.lines - e.view_rows);
  v.left_column = std::clamp(v.left_column, 0, s.columns - e.view_columns);
  v.cursor_row = std::clamp(v.cursor_row, 0, e.view_rows - 1);
  v.cursor_column = std::clamp(v.cursor_column, 0, e.view_columns - 1);
  e.has_border = form_has_border(p);
}

void editor_force_redraw(Program& p) {
  EditorState& e = p.editor;
  // Real positions and character codes are not negative, so -1 differs from each of them and
  // forces a repaint.
  e.shown_top = e.shown_left = e.shown_line = e.shown_column = e.shown_char = -1;
}

void editor_redraw_all(Program& p) {
  editor_fit_view(p);
  editor_draw_title(p);
  editor_draw_status(p);
  // Drawing the status line has reset only its own three caches; this also resets the window
  // origin, so the next refresh copies the cells again.
  editor_force_redraw(p);
}

void editor_refresh(Program& p) {
  EditorState& e = p.editor;
  const EditorView& v = p.form.view;
  Screen& s = p.screen;
  // Cursor movement inside the window leaves the origin alone and so skips the copy of up to 23 by
  // 80 cells.
  bool full = e.shown_top != v.top_line || e.shown_left != v.left_column;
  if (full) {
    draw_window(p);
    e.shown_top = v.top_line;
    e.shown_left = v.left_column;
  }
  int line = current_line(p);
  int column = current_column(p);
  int code = p.form.cell(line, column).ch;
  int attr = status_attr(p);
  if (e.shown_line != line) {
    // Positions are counted from 0 inside the editor and shown from 1.
    scr_print_at(s, STATUS_ROW, 5, attr, "%3d", line + 1);
    e.shown_line = line;
  }
  if (e.shown_column != column) {
    scr_print_at(s, STATUS_ROW, 17, attr, "%3d", column + 1);
    e.shown_column = column;
  }
  if (e.shown_char != code) {
    scr_print_at(s, STATUS_ROW, 29, attr, "%3d", code);
    e.shown_char = code;
  }
  // The attribute field has no cache and is passed on at every refresh.
  show_cell_attr(p, p.form.flag(line, column));
  cursor_set(s, WINDOW_TOP_ROW + v.cursor_row, v.cursor_column);
}

void editor_show_cell(Program& p, int line, int column) {
  const EditorView& v = p.form.view;
  int r = line - v.top_line;
  int c = column - v.left_column;
  // Cells scrolled out of view need no drawing; moving the window to them later copies them from
  // the planes.
  if (r < 0 || r >= p.editor.view_rows || c < 0 || c >= p.editor.view_columns) return;
  if (!cell_in_planes(line, column)) return;
  const FormCell& cell = p.form.cell(line, column);
  p.screen.image.at(WINDOW_TOP_ROW + r, c) = Cell{cell.ch, cell.colour};
  // The character code on the status line may have changed with it.
  if (line == current_line(p) && column == current_column(p)) p.editor.shown_char = -1;
}

void editor_draw_title(Program& p) {
  const FormSettings& f = p.form.settings;
  std::string text = status_top_text(f.file_name, f.lines, f.columns);
  // The text goes through "%s" so that a percent sign in the file name is not taken as a format.
  scr_print_at(p.screen, 0, 0, status_attr(p), "%s", text.c_str());
}

void editor_draw_status(Program& p) {
  scr_print_at(p.screen, STATUS_ROW, 0, status_attr(p), "%s",
               "Line:     Column:     ASCII:      Attr: pub....       F1->Help  F10->Editor Menu");
  EditorState& e = p.editor;
  // The fixed text has just blanked the three number fields, so their cached values no longer
  // match the screen.
  e.shown_line = e.shown_column = e.shown_char = -1;
  // This has to follow the fixed text, whose blanks cover columns 49 to 51, where the mode is
  // written.
  editor_show_mode(p);
}

void editor_show_mode(Program& p) {
  bool insert = p.form.view.insert_mode != 0;
  if (insert)
    cursor_block(p.screen);
  else
    cursor_underline(p.screen);
  scr_print_at(p.screen, STATUS_ROW, 49, status_attr(p), "%s", insert ? "INS" : "OVR");
}

}  // namespace qlwn
