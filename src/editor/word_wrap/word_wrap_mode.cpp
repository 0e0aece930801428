/*
 * Connects the word-wrap key handling to the editor's screen, cursor and dialogs. word_wrap_start
 * makes sure that the cursor is in an allowed block, and word_wrap_run relies on that when it
 * copies block and cursor into a session. From then on the session holds the true cursor position
 * and the lines to redraw; each turn of the loop brings the editor up to date with it before
 * waiting for the next key. On the way out the paragraph marks are removed before the final
 * redraw.
 */
#include "editor/word_wrap/word_wrap_mode.h"

#include "editor/blocks/block_marks.h"
#include "editor/cursor_movement.h"
#include "editor/editor_screen.h"
#include "editor/word_wrap/word_wrap_cells.h"
#include "editor/word_wrap/word_wrap_keys.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int TITLE_ROW = 0;
constexpr int STATUS_ROW = 24;
constexpr int ESCAPE_HINT_COLUMN = 53;

void show_mode_rows(Program& p) {
  int attr = colour_attr(p, COLOR_ALT_BG, COLOR_MAIN_TEXT);
  scr_print_at(p.screen, TITLE_ROW, 0, attr, "%s",
               "WordWrap now active.   Press F1 for help!   Most advanced commands are disabled.");
  // The hint is 27 characters long and so fills columns 53 to 79.
  scr_print_at(p.screen, STATUS_ROW, ESCAPE_HINT_COLUMN, attr, "%s", "   Press Escape to exit.   ");
}

// Recolours the block's cells on the lines the last key changed and puts
// those in the window on the screen image.
void show_changes(Program& p, WordWrapSession& s) {
  // A first line above the last means that something changed; otherwise there is nothing to
  // recolour. The range is then cut to the block.
  if (s.changed_first <= s.changed_last) {
    BlockRect r = s.block;
    r.first_line = std::max(r.first_line, s.changed_first);
    r.last_line = std::min(r.last_line, s.changed_last);
    editor_recolour_rect(p, r);
  }
  s.changes_taken();
}

// Brings the editor's view to the session's cursor: a step of one cell or
// one line by the editor's own movement rules (scroll margins), anything
// else by view_follow.
void follow_cursor(Program& p, const WordWrapSession& s) {
  const int line = current_line(p);
  const int column = current_column(p);
  if (s.line == line && s.column == column) return;
  if (s.line == line && s.column == column + 1)
    cursor_right(p);
  else if (s.line == line && s.column == column - 1)
    cursor_left(p);
  else if (s.column == column && s.line == line + 1)
    cursor_down(p);
  else if (s.column == column && s.line == line - 1)
    cursor_up(p);
  // Checks again after the step, so a movement command that ended elsewhere is corrected here too.
  if (current_line(p) != s.line || current_column(p) != s.column) editor_view_follow(p, s.line, s.column);
}

}  // namespace

void mark_field_block(Program& p) {
  BlockRect r = field_block_around(p.form, current_line(p), current_column(p));
  if (!r.valid()) return;
  block_set(p, true, r);
  editor_force_redraw(p);
}

bool word_wrap_start(Program& p) {
  // A block the user has marked is left alone, even if the cursor is outside it. When the cursor's
  // cell is protected nothing gets marked, and the check below leads to the refusal box.
  if (!p.form.view.block_marked && p.form.settings.type == FORM_COMPLETED) mark_field_block(p);
  if (word_wrap_allowed(p.form, current_line(p), current_column(p))) {
    // clang-format off
    int key = message_box(p, 'O', MSG_CENTRED, 0, HelpList{},
                          {"Start WordWrap", "", "3",
                           "WordWrap now activated!  As long as you are in the block, wordwrap will",
                           "work.  You can use Alt+W or Escape to leave the block and edit normally.",
                           "Press any key to start wordwrap in the marked block."});
    // clang-format on
    return key != keys::ESC;
  }
  error_beep(p);
  // clang-format off
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{},
              {"Start WordWrap", "", "4",
               "You must first mark a block AND be in it before using wordwrap (use the",
               "block commands to mark a block).  WordWrap block size recommendations",
               "are a minimum of 2 lines and a minimum of 10 columns.  NO protected",
               "characters are allowed in the marked block!"});
  // clang-format on
  return false;
}

void word_wrap_run(Program& p) {
  Screen& screen = p.screen;
  ScreenContext saved;
  // Must come before the help context is replaced, so that the restore at the end brings back the
  // editor's own.
  save_screen_context(screen, saved);
  set_help_context(screen, HelpList{500, 501});

  WordWrapSession s;
  s.block = block_marks(p.form.view);
  s.line = current_line(p);
  s.column = current_column(p);
  s.insert_mode = p.form.view.insert_mode != 0;
  s.page_lines = p.editor.view_rows;
  // The session's block has to be set by now. Marking all its lines as changed afterwards makes
  // the first pass of the loop show the new paragraph marks.
  word_wrap_enter_cells(p.form, s.block);
  s.changed(s.block.first_line, s.block.last_line);
  show_mode_rows(p);

  // Lets a long reflow stop early when another key is already waiting, so fast typing is not held
  // up.
  const KeyWaiting key_waiting = [&p] { return key_available(p); };
  for (;;) {
    show_changes(p, s);
    follow_cursor(p, s);
    editor_refresh(p);
    const int key = key_get(p);
    const bool was_insert = s.insert_mode;
    WrapKeyOutcome out = word_wrap_key(p.form, s, key, key_waiting);
    if (out.beep) error_beep(p);
    // The insert state is copied back to the form's view, so a change made here still holds after
    // the mode ends.
    if (s.insert_mode != was_insert) {
      p.form.view.insert_mode = s.insert_mode ? 1 : 0;
      editor_show_mode(p);
    }
    if (out.leave) break;
  }

  word_wrap_leave_cells(p.form, s.block);
  // Leaving may clear marks on any line of the block, so the whole block is recoloured, not just
  // what the last key touched.
  s.changed(s.block.first_line, s.block.last_line);
  show_changes(p, s);
  follow_cursor(p, s);
  editor_redraw_all(p);
  restore_screen_context(screen, saved);
}

}  // namespace qlwn
