/*
 * Puts the dialogs in front of the text edits: a command asks for its input, calls the edit
 * functions on the form and recolours the cells it may have changed, leaving the repaint to the
 * redraw its table row asks for. The cursor's cell is the starting point of searches and the
 * target of inserted text. Find and replace share one pattern, and the pattern, the replacement
 * and the notepad are kept in the program, so they outlast a single command.
 */
#include "editor/text/text_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "editor/attributes/character_lookup.h"
#include "editor/cursor_movement.h"
#include "editor/text/text_edits.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_scope.h"
#include "screen/dialogs/dialog_window.h"
#include "screen/dialogs/line_input.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

constexpr int PATTERN_WIDTH = 20;

// A framed dialog window with its title at the top left, opened, with an
// underline cursor; its scope closes it and restores the screen context.
class TextWindow {
 public:
  TextWindow(Program& p, int top, int left, int bottom, int right, const std::string& title, const HelpList& help)
      : scope_(p, help) {
    WindowRecord& w = scope_.create(top, left, bottom, right, title);
    win_set_title(p.screen, w, w.title, 1);
    win_open(p.screen, w);
    cursor_underline(p.screen);
    cursor_show(p.screen);
  }

 private:
  // Destroyed together with the TextWindow, so an early return in a command also closes its
  // window.
  DialogScope scope_;
};

// Recolours changed cells in the form; the command's redraw shows them.
void recolour_line_range(Program& p, int line, int from, int to) {
  // Callers may pass columns that run past either edge. The line is not checked here;
  // recolour_rect clips it before calling.
  for (int c = std::max(from, 0); c <= to && c < FORM_MAX_COLUMNS; ++c) cell_recolour(p.form, p.config.colors, line, c);
}

void recolour_rect(Program& p, int first_line, int first_column, int last_line, int last_column) {
  for (int l = std::max(first_line, 0); l <= last_line && l < FORM_MAX_LINES; ++l)
    recolour_line_range(p, l, first_column, last_column);
}

// Edits the find pattern (the directory search text); false on Esc.
bool edit_pattern(Program& p) {
  // Clears a flag that an earlier dialog may have left set.
  p.abandon = false;
  // Edits the shared search text itself, so Find and Replace see each other's last pattern.
  int key = line_input(p, PATTERN_WIDTH, 1, "", p.directory.search_text);
  return key != keys::ESC;
}

// Searches from the current cell; moves the view after the match.
std::optional<CellPos> search_and_follow(Program& p, int advance) {
  win_puts(p.screen, "\n Searching...");
  // The search includes the cell under the cursor. As the view then lands behind the match,
  // repeating the command normally goes on to the next one.
  auto found = find_text_from(p.form, p.directory.search_text, current_line(p), current_column(p));
  if (!found) {
    error_beep(p);
    return found;
  }
  // The limit keeps the cursor in the form: with 80 columns, a match of 5 characters at column 75
  // would put it at 80, so it stops at 79.
  editor_view_follow(p, found->line, std::min(found->column + advance, p.form.settings.columns - 1));
  return found;
}

// Expects a capital L, R or C; with another value neither text nor colours change.
void justify_line(Program& p, char how, int line, int from, int to) {
  switch (how) {
    case 'L': move_text_left(p.form, line, from, to); break;
    case 'R': move_text_right(p.form, line, from, to); break;
    case 'C': move_text_centre(p.form, line, from, to); break;
    default: return;
  }
  recolour_line_range(p, line, from, to);
}

// Both ends belong to the range; an empty range gives false.
bool line_has_protected(const Form& f, int line, int from, int to) {
  for (int c = from; c <= to; ++c)
    if (f.flag(line, c) & CellFlags::Protected) return true;
  return false;
}

}  // namespace

void find_text(Program& p) {
  TextWindow w(p, 11, 18, 16, 62, "Find Text", HelpList{});
  win_puts(p.screen, " Find text allows you to search from");
  win_puts(p.screen, "\n cursor location thru form for a text");
  win_puts(p.screen, "\n pattern.  Find? ");
  if (!edit_pattern(p)) return;
  if (p.directory.search_text.empty()) {
    error_beep(p);
    return;
  }
  search_and_follow(p, static_cast<int>(p.directory.search_text.size()));
}

void replace_text(Program& p) {
  TextWindow w(p, 10, 18, 16, 62, "Find and Replace Text", HelpList{});
  win_puts(p.screen, " Search from cursor location thru form");
  win_puts(p.screen, "\n for a text pattern and replace it.");
  win_puts(p.screen, "\n Find? ");
  if (!edit_pattern(p)) return;
  if (p.directory.search_text.empty()) {
    // An empty pattern counts as abandoning the command.
    p.abandon = true;
    error_beep(p);
    return;
  }
  win_puts(p.screen, "\n Replace with? ");
  std::string& replacement = p.text_tools.replacement;
  // With an empty replacement nothing is overwritten and the cursor just moves to the start of the
  // match.
  if (line_input(p, PATTERN_WIDTH, 1, "", replacement) == keys::ESC) return;
  win_puts(p.screen, "\n Searching...");
  auto found = find_text_from(p.form, p.directory.search_text, current_line(p), current_column(p));
  if (!found) {
    error_beep(p);
    return;
  }
  // Writes over the form without shifting what follows, and only for this one match. A shorter
  // replacement leaves the end of the old text: "cat" over "house" gives "catse".
  overwrite_text(p.form, found->line, found->column, replacement);
  recolour_line_range(p, found->line, found->column, found->column + static_cast<int>(replacement.size()) - 1);
  editor_view_follow(p, found->line,
                     std::min(found->column + static_cast<int>(replacement.size()), p.form.settings.columns - 1));
}

void vertical_text(Program& p) {
  const int line = current_line(p), column = current_column(p);
  std::string text;
  int width = std::max(1, std::min(p.form.settings.lines - line, 45));
  int key = message_box(p, 'S', MSG_CENTRED, 1, width, text, HelpList{177},
                        {"Vertical Text", "", "4", "This command will insert the text vertically into",
                         "your form based on the current cursor position.", "", "Text: "});
  if (key == keys::ESC || text.empty()) return;
  write_vertical(p.form, line, column, text);
  // The text takes one line per character in a single column; lines past the limit are cut off by
  // recolour_rect.
  recolour_rect(p, line, column, line + static_cast<int>(text.size()) - 1, column);
}

void large_text(Program& p) {
  const int line = current_line(p), column = current_column(p);
  std::string text;
  {
    // The inner block ends the window's life before character_lookup asks its own question.
    TextWindow w(p, 10, 0, 14, 79, "Large Character Lookup", HelpList{188});
    win_puts(p.screen, " This command allows you to enter text (or a character) and have it converted");
    win_puts(p.screen, "\n to large characters 8 wide by 8 high.  To exit without entering anything");
    win_puts(p.screen, "\n press Escape.  Insert what text? ");
    p.abandon = false;
    // The number of 8-column characters that begin inside the form, rounded up so that the last
    // may be cut at the edge, and at least 2. At column 50 of 80 it is (30 + 7) / 8 = 4.
    int width = std::max(2, (p.form.settings.columns - column + 7) / 8);
    if (line_input(p, width, 1, "", text) == keys::ESC) return;
  }
  if (text.empty()) return;
  int drawing = character_lookup(p, " Draw outline using what character? ");
  // Nothing has been written yet, so Esc at either prompt leaves the form as it was.
  if (drawing == keys::ESC) return;
  draw_large_text(p.form, line, column, text, static_cast<uint8_t>(drawing));
  // Covers the whole 8 x 8 box of each character, since its background is written too. Two
  // characters at column 10 reach column 25.
  recolour_rect(p, line, column, line + 7, column + 8 * static_cast<int>(text.size()) - 1);
}

void justify_block(Program& p) {
  TextWindow w(p, 7, 5, 17, 75, "Justify Text -- Left, Right, or Center", HelpList{450});
  const EditorView& v = p.form.view;
  if (!v.block_marked) {
    win_puts(p.screen, "\n\n A block must be enabled before you can justify text.");
    win_puts(p.screen, "\n\n Press any key to return. ");
    error_beep(p);
    // Waits for a key so the message can be read before the return closes the window.
    key_get(p);
    return;
  }
  win_puts(p.screen, "\n L  Left - Justify text flush with left margin of marked block.");
  win_puts(p.screen, "\n R  Right - Justify text flush with right margin of marked block.");
  win_puts(p.screen, "\n C  Center - Justify text in the center of marked block.");
  win_puts(p.screen, "\n\n Press your selection (L, R, or C)? ");
  int how = key_get_upper(p);
  if (how == 'L' || how == 'R' || how == 'C' || how == keys::ESC) {
    win_printf(p.screen, "%c", how);
  } else {
    error_beep(p);
    // A wrong key is turned into Esc, so the single test further down ends both cases.
    how = keys::ESC;
  }
  // Stays L for a block of one line, where the second question is not asked.
  char scope = 'L';
  if (v.block_last_line > v.block_first_line && how != keys::ESC) {
    win_puts(p.screen, "\n\n Justify entire block or just line cursor is on (B or L)? ");
    int answer = key_get_upper(p);
    if (answer == 'B' || answer == 'L') {
      scope = static_cast<char>(answer);
    } else {
      if (answer != keys::ESC) error_beep(p);
      how = keys::ESC;
    }
  }
  if (how == keys::ESC) return;
  int first = v.block_first_line, last = v.block_last_line;
  if (scope == 'L') {
    // A one-line block is justified wherever the cursor is; in a taller block the cursor's line
    // must lie inside it.
    int line = first == last ? first : current_line(p);
    if (line < first || line > last) return;
    first = last = line;
  }
  // A line with a protected cell inside the block is skipped as a whole while the others are still
  // done, because the move functions overwrite cells and flags without testing protection.
  for (int line = first; line <= last; ++line)
    if (!line_has_protected(p.form, line, v.block_first_column, v.block_last_column))
      justify_line(p, static_cast<char>(how), line, v.block_first_column, v.block_last_column);
}

void justify_field(Program& p) {
  if (p.form.settings.type != FORM_COMPLETED) {
    error_beep(p);
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{460},
                {"Quick Field Justify", "", "1", "Quick Field Justify works only with completed forms!"});
    return;
  }
  // clang-format off
  int how = message_box(p, 'O', MSG_CENTRED, 1, HelpList{460},
                        {"Quick Field Justify -- Left, Right, or Center", "lLrRcC", "5",
                         "L  Left - Justify text flush with left margin of field.",
                         "R  Right - Justify text flush with right margin of field.",
                         "C  Center - Justify text in the center of the field.", "",
                         "Press your selection (L, R, or C)? "});
  // clang-format on
  if (how == keys::ESC) return;
  // The box accepts small letters too, but justify_line knows only capitals.
  how = (how >= 'a' && how <= 'z') ? how - 'a' + 'A' : how;
  const int line = current_line(p), column = current_column(p);
  // On a protected cell both functions return the cursor's own column, so the next test ends the
  // command. It does the same for a field of one cell, where there is nothing to move.
  int start = field_start(p.form, line, column), end = field_end(p.form, line, column);
  if (end <= start) return;
  // For a field without text the last column is start - 1 and the first is end + 1, so the command
  // stops before touching it.
  if (last_text_column(p.form, line, start, end) < first_text_column(p.form, line, start, end)) return;
  justify_line(p, static_cast<char>(how), line, start, end);
}

void notepad_menu(Program& p) {
  Notepad& pad = p.text_tools.notepad;
  const char* source = pad.source_type == FORM_MASTER      ? "master form   "
                       : pad.source_type == FORM_COMPLETED ? "completed form"
                                                           : " ** invalid **";
  // The status texts are built before the box opens, so they describe the notepad as it was before
  // the choice.
  char rows[40], columns[40];
  snprintf(rows, sizeof rows, "%d   ", pad.rows);
  snprintf(columns, sizeof columns, "%d   ", pad.columns);
  // clang-format off
  int choice = message_box(p, 'O', MSG_CENTRED, 1, HelpList{126},
                           {"Notepad", "cCfFdD", "12", "Available commands are (use F1 for help):", "",
                            "C  Copy the marked block to the notepad",
                            "F  copy From notepad to current cursor location",
                            "D  Delete block currently in notepad", "",
                            std::string("Status:      Notepad ") + (pad.has_text ? "contains text" : "is empty"),
                            std::string("             Number of lines is ") + rows,
                            std::string("             Number of columns is ") + columns,
                            std::string("             Text came from a ") + source, "",
                            "Your selection (C,F,or D)? "});
  // clang-format on
  const EditorView& v = p.form.view;
  switch (choice) {
    case 'C':
    case 'c':
      if (!v.block_marked) {
        error_beep(p);
        return;
      }
      try {
        notepad_copy(pad, p.form, v.block_first_line, v.block_first_column, v.block_last_line, v.block_last_column);
      } catch (const std::bad_alloc&) {
        notepad_clear(pad);
        show_out_of_memory(p);
      }
      break;
    case 'F':
    case 'f': {
      if (!pad.has_text) {
        error_beep(p);
        return;
      }
      const int line = current_line(p), column = current_column(p);
      notepad_paste(pad, p.form, line, column);
      recolour_rect(p, line, column, std::min(line + pad.rows, p.form.settings.lines) - 1,
                    std::min(column + pad.columns, p.form.settings.columns) - 1);
      break;
    }
    case 'D':
    case 'd': notepad_clear(pad); break;
    default: break;
  }
}

}  // namespace qlwn
