#include "print/drivers/text_line_driver.h"

#include <algorithm>

#include "forms/form_model.h"
#include "print/print_job.h"

namespace qlwn {

namespace {

constexpr uint8_t CR = 0x0D;
constexpr uint8_t LF = 0x0A;

// The user attribute bits in the order of their sequences (User1 .. User4).
constexpr uint8_t USER_BITS[4] = {CellFlags::Attr1, CellFlags::Attr2, CellFlags::Attr3, CellFlags::Attr4};
constexpr uint8_t USER_MASK = CellFlags::Attr1 | CellFlags::Attr2 | CellFlags::Attr3 | CellFlags::Attr4;

}  // namespace

void print_text_line(PrintJob& job, const Form& f, int line) {
  const PrintOptions& o = job.options;
  int columns = std::min(f.settings.columns, FORM_MAX_COLUMNS);
  if (line < 0 || line >= FORM_MAX_LINES) return;
  const FormCell* cells = &f.chars[cell_index(line, 0)];
  const uint8_t* flags = &f.flags[cell_index(line, 0)];
  bool clear = o.clear_overlay;
  auto shown = [&](int c) { return !(clear && (flags[c] & CellFlags::Protected)); };

  // The most a line can take: three overprints, and per cell four attributes
  // switched off, four on and a character sent as a sequence; then the line
  // end and the attributes still on.
  size_t n = static_cast<size_t>(columns);
  ByteWriter w = job.writer(3 * (n + 1) + 1 + n * 9 * SEQUENCE_ROOM + 2 + 4 * SEQUENCE_ROOM);

  bool bold = false, under = false;
  for (int c = 0; c < columns; ++c) {
    if (!shown(c)) continue;
    if (flags[c] & CellFlags::Bold) bold = true;
    if (flags[c] & CellFlags::Underline) under = true;
  }
  if (bold) {
    w.put(CR);
    for (int c = 0; c < columns; ++c) {
      uint8_t ch = cells[c].ch;
      bool blank = !(flags[c] & CellFlags::Bold) || !shown(c) || (ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR) ||
                   ch == CHAR_FIELD_MARKER;
      w.put(blank ? ' ' : ch);
    }
  }
  if (under) {
    w.put(CR);
    for (int c = 0; c < columns; ++c) w.put((flags[c] & CellFlags::Underline) && shown(c) ? '_' : ' ');
  }
  if (bold && under) {
    w.put(CR);
    constexpr uint8_t both = CellFlags::Bold | CellFlags::Underline;
    for (int c = 0; c < columns; ++c) w.put((flags[c] & both) == both && shown(c) ? '_' : ' ');
  }

  w.put(CR);
  // The user attributes switched on, as their flag bits.
  uint8_t on = 0;
  const auto& draft = draft_table();
  for (int c = 0; c < columns; ++c) {
    uint8_t user = flags[c] & USER_MASK;
    bool visible = shown(c);
    // Attributes that end here are switched off first, then the ones that
    // start here (on a shown cell) switched on, each in User1..User4 order.
    uint8_t ending = on & ~user;
    uint8_t starting = visible ? user & ~on : 0;
    if (ending | starting) {
      for (int k = 0; k < 4; ++k)
        if (ending & USER_BITS[k]) w.sequence(job.sequence(SEQ_USER1_ON + 2 * k + 1));
      for (int k = 0; k < 4; ++k)
        if (starting & USER_BITS[k]) w.sequence(job.sequence(SEQ_USER1_ON + 2 * k));
      on = static_cast<uint8_t>((on & ~ending) | starting);
    }
    if (!visible) {
      w.put(' ');
      continue;
    }
    uint8_t ch = cells[c].ch;
    if (ch == CHAR_FIELD_MARKER) {
      w.put(' ');
    } else if (o.draft) {
      w.put(draft[ch]);
    } else if (ch >= FIRST_GRAPHIC_CHAR && ch <= LAST_GRAPHIC_CHAR) {
      w.sequence(job.sequence(ch - 155));
    } else if (ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR) {
      int k = ch - FIRST_GREEK_CHAR;
      bool& state = job.greek_state[k];
      state = !state;
      w.sequence(job.sequence(SEQ_FIRST_GREEK + 2 * k + (state ? 0 : 1)));
    } else {
      w.put(ch);
    }
  }
  w.put(CR);
  w.put(LF);
  for (int k = 0; k < 4; ++k)
    if (on & USER_BITS[k]) w.sequence(job.sequence(SEQ_USER1_ON + 2 * k + 1));
  job.commit(w);
}

}  // namespace qlwn
