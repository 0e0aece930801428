/*
 * Runs the walkaround as a mode of the editor, one key per call. walk_toggle resets the pen, the
 * directions and the last cell, then walk_key reads a key, updates that shared state, lets the pen
 * work on the form and shows the cells it may have changed. Leaving and choosing a palette window
 * are not done in walk_key but handed back to its caller as key codes.
 */
#include "editor/graphics/walk_around_mode.h"

#include "editor/attributes/character_lookup.h"
#include "editor/cursor_movement.h"
#include "editor/editor.h"
#include "editor/editor_screen.h"
#include "editor/graphics/line_cells.h"
#include "editor/graphics/line_palette_sets.h"
#include "editor/graphics/walk_around.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int STATUS_ROW = 24;
constexpr int PEN_COLUMN = 78;
constexpr int CROSS_COLUMN = 79;

// Arrows of code page 437: up, down, right, left.
constexpr int ARROW_UP = 24;
constexpr int ARROW_DOWN = 25;
constexpr int ARROW_RIGHT = 26;
constexpr int ARROW_LEFT = 27;

int row_attr(Program& p) { return colour_attr(p, COLOR_ALT_BG, COLOR_MAIN_TEXT); }

// The pen letter at the end of row 24 and the palette's cross at the end of
// row 0.
void show_pen_and_cross(Program& p) {
  scr_print_at(p.screen, STATUS_ROW, PEN_COLUMN, colour_attr(p, COLOR_ALT_BG, COLOR_SECOND_TEXT), "%c",
               p.editor.walk.pen);
  scr_print_at(p.screen, 0, CROSS_COLUMN, row_attr(p), "%c", p.form.palette[SLOT_CROSS]);
}

CellPos current_cell(const Program& p) { return CellPos{current_line(p), current_column(p)}; }

// Recolours and shows a cell the pen may have written.
void show_cell(Program& p, CellPos c) {
  if (!cell_in_form(p.form, c.line, c.column)) return;
  cell_recolour(p.form, p.config.colors, c.line, c.column);
  editor_show_cell(p, c.line, c.column);
}

// Steps a cursor key; returns false for any other key.
bool walk_move(Program& p, int key) {
  // The direction is recorded without checking that the cursor really changed cell.
  WalkState& w = p.editor.walk;
  // clang-format off
  switch (key) {
    case keys::LEFT: cursor_left(p); w.direction = WALK_LEFT; return true;
    case keys::UP: cursor_up(p); w.direction = WALK_UP; return true;
    case keys::RIGHT: cursor_right(p); w.direction = WALK_RIGHT; return true;
    case keys::DOWN: cursor_down(p); w.direction = WALK_DOWN; return true;
    default: return false;
  }
  // clang-format on
}

// P: a character from the lookup goes into the cell and becomes the one the
// drag pen lays down; the pen stays as it is.
void pick_character(Program& p, CellPos at) {
  int ch = character_lookup(p, " Input which character? ");
  // The put comes before drag_char is set, so picking on a protected cell changes neither.
  if (ch == keys::ESC || !graphics_put(p.form, at.line, at.column, static_cast<uint8_t>(ch))) return;
  p.editor.walk.drag_char = static_cast<uint8_t>(ch);
}

}  // namespace

void walk_show_rows(Program& p) {
  scr_print_at(p.screen, 0, 0, row_attr(p),
               "Graphic Walk-Around: G=Graphics E=Erase N=Neutral D=Drag P=Pick  Move %c %c %c %c  %c", ARROW_UP,
               ARROW_DOWN, ARROW_RIGHT, ARROW_LEFT, p.form.palette[SLOT_CROSS]);
  scr_print_at(p.screen, STATUS_ROW, 48, row_attr(p), "%s", "  Press Escape to exit.  Mode:  ");
  // Must come last: the 32 characters printed from column 48 reach column 79 and so blank column
  // 78, where the pen letter goes.
  show_pen_and_cross(p);
}

void walk_toggle(Program& p) {
  EditorState& e = p.editor;
  if (!e.walk_mode) {
    e.walk_mode = true;
    WalkState& w = e.walk;
    w.pen = 'N';
    w.prev_direction = w.direction = WALK_NONE;
    // Without this the graphics pen could put a cross on the cell where an earlier walkaround
    // ended.
    w.last_line = current_line(p);
    w.last_column = current_column(p);
    cursor_block(p.screen);
    walk_show_rows(p);
    return;
  }
  e.walk_mode = false;
  cursor_underline(p.screen);
  editor_draw_title(p);
  editor_draw_status(p);
  editor_force_redraw(p);
}

int walk_key(Program& p) {
  Screen& s = p.screen;
  ScreenContext saved;
  save_screen_context(s, saved);
  set_help_context(s, HelpList{118, 119});
  WalkState& w = p.editor.walk;
  show_pen_and_cross(p);
  // Taken before the key is read: walk_move changes only direction, so right followed by down
  // leaves 3 and 4 for the turn, and a key that does not move leaves both equal.
  w.prev_direction = w.direction;
  const CellPos before = current_cell(p);

  int result = 0;
  int key = key_get_upper(p);
  if (key == 'G' || key == 'E' || key == 'N') {
    w.pen = static_cast<char>(key);
  } else if (key == 'D') {
    // Lifts the character under the cursor, which the pen then repeats in the unprotected cells it
    // reaches.
    w.drag_char = p.form.cell(before.line, before.column).ch;
    w.pen = 'D';
  } else if (key == 'P') {
    pick_character(p, before);
  } else if (key >= '1' && key <= '0' + PALETTE_SET_COUNT) {
    p.form.palette = palette_set(key - '0');
  } else if (key == keys::ESC || key == keys::alt('G')) {
    // Escape and Alt+G give the same result; the mode itself is switched off in walk_toggle, not
    // here.
    result = keys::alt('G');
  } else if (key == keys::alt('L')) {
    result = keys::alt('L');
  } else if (!walk_move(p, key)) {
    error_beep(p);
  }

  show_pen_and_cross(p);
  const CellPos after = current_cell(p);
  const CellPos last{w.last_line, w.last_column};
  // Runs after every key, not just a move: pressing E blanks an unprotected cell under the cursor
  // at once.
  walk_pen_action(p.form, w, before, after);
  show_cell(p, before);
  show_cell(p, last);
  show_cell(p, after);
  // Stored only after the pen has worked, as it still needs the previous cell.
  w.last_line = after.line;
  w.last_column = after.column;
  restore_screen_context(s, saved);
  return result;
}

}  // namespace qlwn
