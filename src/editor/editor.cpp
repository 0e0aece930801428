/*
 * Runs an editing session from start to end. It saves the screen context, prepares the form and
 * the view, then repeats: refresh the screen, read a key, run its command. The loop ends when a
 * command answers Leave, and the saved context is put back. Escape and F10 go through the menu,
 * other keys straight to the dispatch.
 */
#include "editor/editor.h"

#include "editor/cursor_movement.h"
#include "editor/editor_menu.h"
#include "editor/editor_screen.h"
#include "editor/graphics/walk_around_mode.h"
#include "editor/key_dispatch.h"
#include "editor/tab_enter.h"
#include "forms/encryption.h"
#include "forms/form_model.h"
#include "macros/key_reader.h"
#include "math/formula_management.h"
#include "platform/key_codes.h"
#include "shell/program.h"

namespace qlwn {

namespace {

bool is_high(const FormCell& c) { return c.ch >= 127; }

// Escape opens the menu on SaveExit, F10 on the last code chosen; the
// chosen item runs as its key would.
EditorNext run_key(Program& p, int key) {
  if (key == keys::ESC) return dispatch_menu_code(p, editor_menu(p, 801));
  if (key == keys::F10) return dispatch_menu_code(p, editor_menu(p, p.editor.last_menu_code));
  return dispatch_key(p, key);
}

void start(Program& p, ScreenContext& saved) {
  Screen& s = p.screen;
  Form& f = p.form;
  // Must come before the help context is replaced, so that leaving restores the caller's context.
  save_screen_context(s, saved);
  set_help_context(s, HelpList{150, 151, 152, 153, 154});
  p.editor.walk_mode = false;
  // Menu codes are bar * 100 + item, so F10 starts on bar 1 until another code is stored.
  p.editor.last_menu_code = 100;
  p.editor.running = true;

  if (f.settings.encrypted)
    warn_encrypted(p);
  else
    math_auto_recalc(p);

  editor_fit_view(p);
  EditorView& v = f.view;
  // A position at the form's very first cell is moved to a more useful one: by tab_forward if a
  // completed form protects that cell, otherwise inside the border. Other positions are kept, so
  // the user resumes there.
  if (v.top_line == 0 && v.left_column == 0 && v.cursor_row == 0 && v.cursor_column == 0) {
    if (f.settings.type == FORM_COMPLETED && (f.flag(0, 0) & CellFlags::Protected))
      tab_forward(p);
    else if (p.editor.has_border)
      v.cursor_row = v.cursor_column = 1;
  }
  scr_clear(s);
  editor_draw_title(p);
  editor_draw_status(p);
  editor_force_redraw(p);
  cursor_show(s);
}

void leave(Program& p, const ScreenContext& saved) {
  Screen& s = p.screen;
  scr_clear(s);
  cursor_underline(s);
  cursor_hide(s);
  restore_screen_context(s, saved);
  p.editor.running = false;
}

}  // namespace

bool form_has_border(const Program& p) {
  const Form& f = p.form;
  int last_line = f.settings.lines - 1;
  int last_column = f.settings.columns - 1;
  // The far corner is checked before any cell is read, since the form's size alone does not prove
  // that it lies in the planes.
  if (!cell_in_planes(last_line, last_column)) return false;
  return is_high(f.cell(0, 0)) && is_high(f.cell(0, last_column)) && is_high(f.cell(last_line, 0)) &&
         is_high(f.cell(last_line, last_column));
}

void editor_run(Program& p) {
  ScreenContext saved;
  start(p, saved);
  for (;;) {
    // Worked out again in each round, because the last command may have changed a corner cell and
    // the cursor movements depend on the result.
    p.editor.has_border = form_has_border(p);
    editor_refresh(p);
    // The walkaround reads its own keys and hands on only those the editor
    // runs; 0 means the key is done.
    int key = p.editor.walk_mode ? walk_key(p) : key_get(p);
    if (key != 0 && run_key(p, key) == EditorNext::Leave) break;
  }
  leave(p, saved);
}

}  // namespace qlwn
