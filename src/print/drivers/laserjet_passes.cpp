#include "print/drivers/laserjet_passes.h"

#include <algorithm>
#include <cstring>

#include "forms/form_model.h"
#include "print/print_job.h"
#include "print/printer_types.h"

namespace qlwn {

namespace {

constexpr uint8_t CR = 0x0D;
constexpr uint8_t LF = 0x0A;
constexpr uint8_t SHADE = 176;  // ░, the shading character of font 0 to 9
constexpr uint8_t USER_BITS = CellFlags::Attr1 | CellFlags::Attr2 | CellFlags::Attr3 | CellFlags::Attr4;

int form_columns(const Form& f) { return std::min(f.settings.columns, FORM_MAX_COLUMNS); }

bool is_greek(uint8_t ch) { return ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR; }

// One form line as a pass reads it: its cells and flags, and the options
// that hide or translate cells, copied out so that the loops keep them in
// registers while bytes are written.
struct PassLine {
  PassLine(const PrintJob& job, const Form& f, int line)
      : cells(&f.chars[cell_index(line, 0)]),
        flags(&f.flags[cell_index(line, 0)]),
        columns(form_columns(f)),
        clear(job.options.clear_overlay),
        draft(job.options.draft) {}
  bool hidden(int c) const { return clear && (flags[c] & CellFlags::Protected); }
  // Whether no cell of the line has any of the flag bits `bits`.
  bool none_has(uint8_t bits) const {
    uint8_t any = 0;
    for (int c = 0; c < columns; ++c) any |= flags[c];
    return !(any & bits);
  }
  // A line of blanks: what passes 2 and 3 print on a line without their cells.
  void blanks(ByteWriter& w) const {
    std::memset(w.at, ' ', static_cast<size_t>(columns));
    w.at += columns;
  }

  const FormCell* cells;
  const uint8_t* flags;
  int columns;
  bool clear;
  bool draft;
};

// Underline off where it ends; on where a cell of the pass's fonts starts it.
void follow_underline(ByteWriter& w, bool& underline, uint8_t flags, bool may_start) {
  bool underlined = flags & CellFlags::Underline;
  if (underline && !underlined) {
    send_underline(w, false);
    underline = false;
  } else if (underlined && !underline && may_start) {
    send_underline(w, true);
    underline = true;
  }
}

void underline_off(PrintJob& job, LaserJetPass& pass) {
  if (pass.underline) {
    ByteWriter w = job.writer(UNDERLINE_ROOM);
    send_underline(w, false);
    job.commit(w);
  }
  pass.underline = false;
}

// Pass 1: everything in font 0; the other fonts' cells and the print-macro
// characters as blanks.
void outline_line(const PassLine& l, ByteWriter& w, LaserJetPass& pass) {
  const auto& draft = draft_table();
  bool underline = pass.underline;
  for (int c = 0; c < l.columns; ++c) {
    uint8_t flags = l.flags[c];
    uint8_t ch = l.cells[c].ch;
    int font = cell_font_of_flags(flags);
    bool hidden = l.hidden(c);
    follow_underline(w, underline, flags, font == 0 && !hidden);
    if (is_greek(ch) || font != 0 || hidden || ch == CHAR_FIELD_MARKER)
      w.put(' ');
    else
      w.put(l.draft ? draft[ch] : ch);
  }
  pass.underline = underline;
}

// Pass 2: the cells of fonts 1 to 9, each run of a font after selecting it
// at the run's first cell.
void special_text_line(const PassLine& l, ByteWriter& w, const LaserJetFonts& fonts, LaserJetPass& pass, int line) {
  select_font(w, fonts, 0);
  goto_cell(w, line, 0);
  if (!pass.underline && l.none_has(USER_BITS)) {
    // All font 0: nothing of this pass, and no underline to start.
    l.blanks(w);
    pass.font = 0;
    return;
  }
  int current = 0;
  bool underline = pass.underline;
  for (int c = 0; c < l.columns; ++c) {
    uint8_t flags = l.flags[c];
    uint8_t ch = l.cells[c].ch;
    int font = cell_font_of_flags(flags);
    bool hidden = l.hidden(c);
    follow_underline(w, underline, flags, font != 0 && !hidden);
    if (ch >= CHAR_FIELD_MARKER) ch = ' ';
    if (font != current) {
      select_font(w, fonts, 0);
      goto_cell(w, line, c);
      if (font < LASERJET_FONTS && fonts.loaded[static_cast<size_t>(font)]) select_font(w, fonts, font);
      current = font;
    }
    w.put(font >= 1 && font <= 9 && !hidden ? ch : ' ');
  }
  pass.font = current;
  pass.underline = underline;
}

// Pass 3: a shading character on every bold cell of fonts 0 to 9.
void shading_line(const PassLine& l, ByteWriter& w, const LaserJetFonts& fonts, LaserJetPass& pass, int line) {
  select_font(w, fonts, 0);
  goto_cell(w, line, 0);
  if (l.none_has(CellFlags::Bold)) {
    l.blanks(w);
    pass.font = 0;
    return;
  }
  int current = 0;
  for (int c = 0; c < l.columns; ++c) {
    uint8_t flags = l.flags[c];
    int font = cell_font_of_flags(flags);
    if ((flags & CellFlags::Bold) && font < LASERJET_FONTS && !l.hidden(c)) {
      if (fonts.loaded[static_cast<size_t>(font)] && font != current) {
        select_font(w, fonts, 0);
        goto_cell(w, line, c);
        select_font(w, fonts, font);
        current = font;
      }
      w.put(SHADE);
    } else {
      w.put(' ');
    }
  }
  pass.font = current;
}

// Pass 4: each print-macro character calls its macro at its cell.
void macro_line(const PassLine& l, const PrintJob& job, ByteWriter& w, int line) {
  for (int c = 0; c < l.columns; ++c) {
    uint8_t ch = l.cells[c].ch;
    if (!is_greek(ch)) continue;
    goto_cell(w, line, c);
    if (!l.hidden(c)) w.sequence(job.sequence(SEQ_FIRST_GREEK + 2 * (ch - FIRST_GREEK_CHAR)));
  }
}

}  // namespace

void laserjet_pass_start(PrintJob& job, const LaserJetFonts& fonts, LaserJetPass& pass) {
  pass.underline = false;
  pass.font = 0;
  if (pass.number == 3) {
    select_font(job, fonts, 0);
    goto_cell(job, 0, 0);
  } else if (pass.number == 4) {
    goto_cell(job, 0, 0);
  }
}

void laserjet_pass_line(PrintJob& job, const Form& form, const LaserJetFonts& fonts, LaserJetPass& pass, int line,
                        bool last) {
  if (line < 0 || line >= FORM_MAX_LINES) return;
  // The most a cell can take: underline, font 0 and the cell's font selected
  // at its position, and its character or print macro; before the first
  // cell font 0 at the line's start; the line end.
  constexpr size_t CELL_ROOM = UNDERLINE_ROOM + 2 * SELECT_FONT_ROOM + GOTO_CELL_ROOM + SEQUENCE_ROOM;
  ByteWriter w =
      job.writer(SELECT_FONT_ROOM + GOTO_CELL_ROOM + static_cast<size_t>(form_columns(form)) * CELL_ROOM + 2);
  PassLine l(job, form, line);
  switch (pass.number) {
    case 1: outline_line(l, w, pass); break;
    case 2: special_text_line(l, w, fonts, pass, line); break;
    case 3: shading_line(l, w, fonts, pass, line); break;
    default: macro_line(l, job, w, line); break;
  }
  if (!last && pass.number != 4) {
    w.put(CR);
    w.put(LF);
  }
  job.commit(w);
}

void laserjet_pass_end(PrintJob& job, const LaserJetFonts& fonts, LaserJetPass& pass) {
  switch (pass.number) {
    case 1:
    case 2:
      underline_off(job, pass);
      goto_cell(job, 0, 0);
      break;
    case 3:
      select_font(job, fonts, 0);
      goto_cell(job, 0, 0);
      break;
    default: break;
  }
}

}  // namespace qlwn
