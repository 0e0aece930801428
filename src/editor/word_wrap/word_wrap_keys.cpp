/*
 * Turns one key of the mode into a change of the session or of the block's cells. word_wrap_key
 * settles the pending wrap, sends characters 32 to 125 to the typing functions and looks up the
 * rest in ROWS. The handlers share form, session and key-waiting test through one WrapKeyContext;
 * a false result comes back as a beep, and the leave flag tells the caller to end the mode.
 * Handlers that write cells directly report the line through the session, so that the caller can
 * redraw it.
 */
#include "editor/word_wrap/word_wrap_keys.h"

#include "editor/word_wrap/word_wrap_lines.h"
#include "editor/word_wrap/word_wrap_typing.h"
#include "platform/key_codes.h"

namespace qlwn {

namespace {

using namespace keys;

bool right(WrapKeyContext& k) { return wrap_cursor_right(k.session); }
bool left(WrapKeyContext& k) { return wrap_cursor_left(k.session); }

// The column is kept, so the cursor may land beyond the text of the new line.
bool up(WrapKeyContext& k) {
  WordWrapSession& s = k.session;
  if (s.line <= s.block.first_line) return false;
  --s.line;
  return true;
}

bool down(WrapKeyContext& k) {
  WordWrapSession& s = k.session;
  if (s.line >= s.block.last_line) return false;
  ++s.line;
  return true;
}

bool line_start(WrapKeyContext& k) {
  k.session.column = k.session.block.first_column;
  return true;
}

bool line_end(WrapKeyContext& k) {
  k.session.column = k.session.block.last_column;
  return true;
}

// End: after the line's text; a full line leaves the cursor on its last
// column, ready to wrap.
bool text_end(WrapKeyContext& k) {
  WordWrapSession& s = k.session;
  int last = last_text_column(k.form, s.block, s.line);
  // On a blank line the cursor stays where it is, and the key still counts as accepted.
  if (last < s.block.first_column) return true;
  if (last >= s.block.last_column) {
    s.column = s.block.last_column;
    // With block columns 5 to 14, text ending in column 9 puts the cursor on 10; text ending in 14
    // leaves it on 14 and sets the pending wrap, as there is no free column after it.
    s.wrap_pending = true;
  } else {
    s.column = last + 1;
  }
  return true;
}

bool page_up(WrapKeyContext& k) {
  WordWrapSession& s = k.session;
  // A page that would pass the block's edge stops on its first line; page_down does the same at
  // the last one.
  s.line = std::max(s.block.first_line, s.line - s.page_lines);
  return true;
}

bool page_down(WrapKeyContext& k) {
  WordWrapSession& s = k.session;
  s.line = std::min(s.block.last_line, s.line + s.page_lines);
  return true;
}

bool first_line(WrapKeyContext& k) {
  k.session.line = k.session.block.first_line;
  return true;
}

bool last_line(WrapKeyContext& k) {
  k.session.line = k.session.block.last_line;
  return true;
}

bool block_start(WrapKeyContext& k) {
  first_line(k);
  return line_start(k);
}

bool last_line_start(WrapKeyContext& k) {
  last_line(k);
  return line_start(k);
}

// Enter never splits a line: it goes to the start of the next one.
bool next_line(WrapKeyContext& k) {
  WordWrapSession& s = k.session;
  if (s.line >= s.block.last_line) return false;
  ++s.line;
  s.column = s.block.first_column;
  return true;
}

// The block's last line drops out, so a line that holds text is refused
// rather than lost.
bool insert_line(WrapKeyContext& k) {
  WordWrapSession& s = k.session;
  if (!is_empty_line(k.form, s.block, s.block.last_line)) return false;
  // The current line and those below it move down, and the cursor stays on the new blank line.
  insert_blank_line(k.form, s, s.line);
  return true;
}

bool remove_line(WrapKeyContext& k) {
  delete_line(k.form, k.session, k.session.line);
  return true;
}

bool delete_here(WrapKeyContext& k) {
  reflow_after_delete(k.form, k.session, k.key_waiting);
  return true;
}

bool backspace(WrapKeyContext& k) {
  // Deleting follows the step left, so a refused step must return before any cell is removed.
  if (!wrap_cursor_left(k.session)) return false;
  reflow_after_delete(k.form, k.session, k.key_waiting);
  return true;
}

bool toggle_insert(WrapKeyContext& k) {
  k.session.insert_mode = !k.session.insert_mode;
  return true;
}

// Graphics characters take no attributes; the cursor moves on either way.
template <uint8_t BIT>
bool toggle_flag(WrapKeyContext& k) {
  WordWrapSession& s = k.session;
  // The test looks at the character under the cursor before it moves. On a graphics character the
  // flag stays as it is and the result is false, so the key beeps even though the cursor advances.
  bool taken = k.form.cell(s.line, s.column).ch < 128;
  if (taken) k.form.flag(s.line, s.column) ^= BIT;
  s.changed(s.line);
  bool moved = wrap_cursor_right(s);
  return taken && moved;
}

bool paragraph_mark(WrapKeyContext& k) {
  WordWrapSession& s = k.session;
  // A mark turns the whole line into a separator, so a line with any text on it is refused. The
  // cursor may be in any column; the mark goes into the first.
  if (!is_blank_line(k.form, s.block, s.line)) return false;
  k.form.cell(s.line, s.block.first_column).ch = PARAGRAPH_MARK;
  k.form.flag(s.line, s.block.first_column) = 0;
  s.changed(s.line);
  return true;
}

bool leave(WrapKeyContext& k) {
  k.leave = true;
  return true;
}

constexpr WordWrapKey ROWS[] = {
    {RIGHT, right},
    {LEFT, left},
    {UP, up},
    {DOWN, down},
    {HOME, line_start},
    {CTRL_LEFT, line_start},
    {CTRL_RIGHT, line_end},
    {END, text_end},
    {PGUP, page_up},
    {PGDN, page_down},
    {CTRL_PGUP, first_line},
    {CTRL_PGDN, last_line},
    {CTRL_HOME, block_start},
    {CTRL_END, last_line_start},
    {ENTER, next_line},
    {CTRL_ENTER, insert_line},
    {ctrl('Y'), remove_line},
    {DEL, delete_here},
    {BACKSPACE, backspace},
    {INS, toggle_insert},
    {alt('B'), toggle_flag<CellFlags::Bold>},
    {alt('U'), toggle_flag<CellFlags::Underline>},
    {alt('1'), toggle_flag<CellFlags::Attr1>},
    {alt('2'), toggle_flag<CellFlags::Attr2>},
    {alt('3'), toggle_flag<CellFlags::Attr3>},
    {alt('4'), toggle_flag<CellFlags::Attr4>},
    {alt('M'), paragraph_mark},
    {ESC, leave},
    {alt('W'), leave},
};

// "~" (126) marks fields and is not typed here.
bool is_typed(int key) { return key >= 32 && key <= 125; }

}  // namespace

std::span<const WordWrapKey> word_wrap_keys() { return ROWS; }

// The result points into the static table, so it stays valid after the call.
const WordWrapKey* word_wrap_key_row(int key) {
  for (const WordWrapKey& row : ROWS)
    if (row.key == key) return &row;
  return nullptr;
}

WrapKeyOutcome word_wrap_key(Form& f, WordWrapSession& s, int key, const KeyWaiting& key_waiting) {
  // This has to run before the row does, because End sets the flag again on a full line. Key 126
  // keeps the flag but is not typed; having no row, it beeps.
  if (key < 32 || key > 126) s.wrap_pending = false;
  WrapKeyOutcome out;
  if (is_typed(key)) {
    uint8_t c = static_cast<uint8_t>(key);
    out.beep = !(s.insert_mode ? type_insert(f, s, c) : type_overwrite(f, s, c));
    return out;
  }
  const WordWrapKey* row = word_wrap_key_row(key);
  if (!row) {
    out.beep = true;
    return out;
  }
  WrapKeyContext k{f, s, key_waiting, key};
  // The handler reports refusal by its result and leaving by k.leave, so both are read after the
  // run.
  out.beep = !row->run(k);
  out.leave = k.leave;
  return out;
}

}  // namespace qlwn
