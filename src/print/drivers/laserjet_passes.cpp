#include "print/drivers/laserjet_passes.h"

#include <algorithm>

#include "forms/form_model.h"
#include "print/print_job.h"
#include "print/printer_types.h"

namespace qlwn {

namespace {

constexpr uint8_t CR = 0x0D;
constexpr uint8_t LF = 0x0A;
constexpr uint8_t SHADE = 176;  // ░, the shading character of font 0 to 9

int form_columns(const Form& f) { return std::min(f.settings.columns, FORM_MAX_COLUMNS); }

bool hidden(const PrintJob& job, uint8_t flags) {
  return job.options.clear_overlay && (flags & CellFlags::Protected);
}

bool is_greek(uint8_t ch) { return ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR; }

// Underline off where it ends; on where a cell of the pass's fonts starts it.
void follow_underline(PrintJob& job, LaserJetPass& pass, uint8_t flags, bool may_start) {
  bool underlined = flags & CellFlags::Underline;
  if (pass.underline && !underlined) {
    send_underline(job, false);
    pass.underline = false;
  } else if (underlined && !pass.underline && may_start) {
    send_underline(job, true);
    pass.underline = true;
  }
}

void underline_off(PrintJob& job, LaserJetPass& pass) {
  if (pass.underline) send_underline(job, false);
  pass.underline = false;
}

// Pass 1: everything in font 0; the other fonts' cells and the print-macro
// characters as blanks.
void outline_line(PrintJob& job, const Form& f, LaserJetPass& pass, int line) {
  const auto& draft = draft_table();
  for (int c = 0; c < form_columns(f); ++c) {
    uint8_t flags = f.flag(line, c);
    uint8_t ch = f.cell(line, c).ch;
    int font = cell_font_of_flags(flags);
    follow_underline(job, pass, flags, font == 0 && !hidden(job, flags));
    if (is_greek(ch) || font != 0 || hidden(job, flags) || ch == CHAR_FIELD_MARKER)
      job.put(' ');
    else
      job.put(job.options.draft ? draft[ch] : ch);
  }
}

// Pass 2: the cells of fonts 1 to 9, each run of a font after selecting it
// at the run's first cell.
void special_text_line(PrintJob& job, const Form& f, const LaserJetFonts& fonts, LaserJetPass& pass, int line) {
  select_font(job, fonts, 0);
  goto_cell(job, line, 0);
  pass.font = 0;
  for (int c = 0; c < form_columns(f); ++c) {
    uint8_t flags = f.flag(line, c);
    uint8_t ch = f.cell(line, c).ch;
    int font = cell_font_of_flags(flags);
    follow_underline(job, pass, flags, font != 0 && !hidden(job, flags));
    if (ch >= CHAR_FIELD_MARKER) ch = ' ';
    if (font != pass.font) {
      select_font(job, fonts, 0);
      goto_cell(job, line, c);
      if (font < LASERJET_FONTS && fonts.loaded[font]) select_font(job, fonts, font);
      pass.font = font;
    }
    job.put(font >= 1 && font <= 9 && !hidden(job, flags) ? ch : ' ');
  }
}

// Pass 3: a shading character on every bold cell of fonts 0 to 9.
void shading_line(PrintJob& job, const Form& f, const LaserJetFonts& fonts, LaserJetPass& pass, int line) {
  select_font(job, fonts, 0);
  goto_cell(job, line, 0);
  pass.font = 0;
  for (int c = 0; c < form_columns(f); ++c) {
    uint8_t flags = f.flag(line, c);
    int font = cell_font_of_flags(flags);
    if ((flags & CellFlags::Bold) && font < LASERJET_FONTS && !hidden(job, flags)) {
      if (fonts.loaded[font] && font != pass.font) {
        select_font(job, fonts, 0);
        goto_cell(job, line, c);
        select_font(job, fonts, font);
        pass.font = font;
      }
      job.put(SHADE);
    } else {
      job.put(' ');
    }
  }
}

// Pass 4: each print-macro character calls its macro at its cell.
void macro_line(PrintJob& job, const Form& f, int line) {
  for (int c = 0; c < form_columns(f); ++c) {
    uint8_t ch = f.cell(line, c).ch;
    if (!is_greek(ch)) continue;
    goto_cell(job, line, c);
    if (!hidden(job, f.flag(line, c))) job.send_sequence(SEQ_FIRST_GREEK + 2 * (ch - FIRST_GREEK_CHAR));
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
  switch (pass.number) {
    case 1: outline_line(job, form, pass, line); break;
    case 2: special_text_line(job, form, fonts, pass, line); break;
    case 3: shading_line(job, form, fonts, pass, line); break;
    default: macro_line(job, form, line); return;
  }
  if (!last) {
    job.put(CR);
    job.put(LF);
  }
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
