/*
 * Runs the block and line commands in the same order each time: ask the user, change the cells,
 * then recolour what changed. The block commands first need a marked block and beep without one,
 * while the line commands need none and work from the cursor's line to the end of the form. Copy
 * and move share one routine that takes the cell function as a parameter. The block marks in the
 * form's view are the state they share. The Ctrl+K menu changes nothing itself and only gives its
 * caller a key to run.
 */
#include "editor/blocks/block_edit.h"

#include <cctype>

#include "editor/blocks/block_cells.h"
#include "editor/blocks/block_marks.h"
#include "editor/confirm.h"
#include "editor/cursor_movement.h"
#include "platform/key_codes.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

using namespace keys;

// The four lines the copy and move boxes share after their first word.
std::vector<std::string> copy_move_lines(const std::string& verb) {
  return {"This command will " + verb + " all the \"unprotected\" text in the",
          "marked block to the current cursor location.  All text",
          "that is unprotected at the current cursor location will", "be overwritten."};
}

using CellsMove = BlockRect (*)(Form&, const BlockRect&, int, int);

// Copy and move: the old block unmarked, the cells moved, the target
// marked as the new block, and both rectangles shown.
void copy_or_move(Program& p, CellsMove cells, bool confirmed) {
  // Nothing has been touched at this point, so a refusal leaves the block marked as it was.
  if (!confirmed) return;
  EditorView& v = p.form.view;
  BlockRect source = block_marks(v);
  // Unmarking recolours the old block but keeps its marks. If the target below turns out invalid,
  // the old rectangle therefore stays hidden and Alt+V can bring it back.
  block_set(p, false, source);
  BlockRect target = cells(p.form, source, current_line(p), current_column(p));
  // A move has just blanked source cells, after block_set coloured them, so they must be shown
  // again. A copy needs this only where the target overlaps the source, and marking the target
  // covers that part.
  if (cells == block_move_cells) editor_recolour_rect(p, source);
  if (target.valid()) block_set(p, true, target);
}

// A hidden block does not count, even though its marks are kept: the user has to show it again
// first.
bool has_block(Program& p) {
  const EditorView& v = p.form.view;
  if (v.block_marked && block_marks(v).valid()) return true;
  error_beep(p);
  return false;
}

// The rows of the form from `line` to its last line, all columns.
BlockRect lines_from(const Program& p, int line) {
  const FormSettings& s = p.form.settings;
  return {line, 0, s.lines - 1, s.columns - 1};
}

}  // namespace

// Below message level 2 the confirmation is skipped and the copy runs at once.
void block_copy(Program& p) {
  if (!has_block(p)) return;
  bool ok = editor_confirm(p, 2, HelpList{132}, "Copy Marked Block", copy_move_lines("copy"), "Copy the block anyways");
  copy_or_move(p, block_copy_cells, ok);
}

void block_move(Program& p) {
  if (!has_block(p)) return;
  bool ok = editor_confirm(p, 2, HelpList{134}, "Move Marked Block", copy_move_lines("move"), "Move the block anyways");
  copy_or_move(p, block_move_cells, ok);
}

// The question comes from level 1 on, one level earlier than for copy and move, so at level 1 only
// the delete still asks.
void block_delete(Program& p) {
  if (!has_block(p)) return;
  if (!editor_confirm(p, 1, HelpList{130}, "Delete Marked Block",
                      {"This command will delete all \"unprotected\" text in the",
                       "marked block.  There isn't any way to restore the text",
                       "if you accidentaly delete the wrong section of your form.",
                       "Refer to the block copy or move for simular operations."},
                      "Delete block anyways"))
    return;
  BlockRect r = block_marks(p.form.view);
  block_set(p, false, r);
  // The rectangle was read into r beforehand, and the marks are dropped before the cells change.
  // The recolouring has to follow, because block_set showed the cells while they still held their
  // text.
  block_delete_cells(p.form, r);
  editor_recolour_rect(p, r);
}

int block_menu(Program& p) {
  // clang-format off
  int key = message_box(p, 'A', MSG_CENTRED, 1, HelpList{115},
                        {"Ctrl+K Block Menu", "", "14", "Available commands are:", "", "   B  Begin block",
                         "   K  End block", "   H/U Unmark block", "   C  Copy block", "   V  Move block",
                         "   Y  Delete block", "   W  Write to disk", "   R  Read from disk", "   P  Print form",
                         "   S  Save and resume", "", " Your selection? "});
  // clang-format on
  if (key == ESC) return 0;
  // A letter, upper or lower case, or the same letter with Ctrl.
  int letter = key >= 1 && key <= 26 ? 'A' + key - 1 : key < 256 ? std::toupper(key) : 0;
  // The menu letters differ from the Alt keys, so each is translated: V for move gives Alt+M.
  // Ctrl+C arrives as 3 and becomes 'A' + 3 - 1 = 'C', the same as a typed c.
  switch (letter) {
    case 'B': return alt('S');
    case 'K': return alt('E');
    case 'H':
    case 'U': return alt('H');
    case 'C': return alt('C');
    case 'V': return alt('M');
    case 'Y': return alt('D');
    case 'W': return ctrl('W');
    case 'R': return ctrl('R');
    case 'P': return ctrl('P');
    case 'S': return ctrl('S');
    // Keys of 256 and above arrive here as letter 0. The result 0 makes the caller stop without a
    // second beep.
    default: error_beep(p); return 0;
  }
}

void line_insert(Program& p) {
  // clang-format off
  if (!editor_confirm(p, 2, HelpList{122}, "Insert Line",
                      {"Inserting a line will cause all lines to be shifted down",
                       "by one.  All of the text above protected characters will",
                       "be lost.  Be careful with this in a completed form.  Use",
                       "the block move command for more control."},
                      "Insert line anyways"))
    return;
  // clang-format on
  int line = current_line(p);
  line_insert_cells(p.form, line);
  // Every line from the cursor down may have taken new text, so the whole rest of the form is
  // shown again, not just one line.
  editor_recolour_rect(p, lines_from(p, line));
}

void line_delete(Program& p) {
  // clang-format off
  if (!editor_confirm(p, 2, HelpList{124}, "Delete Line",
                      {"Deleting a line will cause all lines to be shifted up by",
                       "one.  All of the text below protected characters will be",
                       "lost.  Be careful with this in a completed form.  Use the",
                       "block move command for more control."},
                      "Delete line anyways"))
    return;
  // clang-format on
  int line = current_line(p);
  line_delete_cells(p.form, line);
  // The last line is included because it is blanked once the lines below the cursor have moved up.
  editor_recolour_rect(p, lines_from(p, line));
}

}  // namespace qlwn
