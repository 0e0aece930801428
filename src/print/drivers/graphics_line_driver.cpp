#include "print/drivers/graphics_line_driver.h"

#include <algorithm>

#include "forms/form_model.h"
#include "print/drivers/graphics_glyphs.h"
#include "print/print_job.h"

namespace qlwn {

namespace {

constexpr uint8_t ESC = 0x1B;
constexpr uint8_t CR = 0x0D;
constexpr uint8_t LF = 0x0A;

// Epson escape codes of the text pass.
constexpr uint8_t UNDERLINE_ON[] = {ESC, '-', 0x01};   // ESC - 1
constexpr uint8_t UNDERLINE_OFF[] = {ESC, '-', 0x00};  // ESC - 0
constexpr uint8_t BOLD_ON[] = {ESC, 'E'};              // emphasised on
constexpr uint8_t BOLD_OFF[] = {ESC, 'F'};             // emphasised off

// Bit-image graphics: ESC K is single density (60 dots an inch), ESC L
// double density (120 dots an inch), each followed by the dot count, low
// byte first.
constexpr uint8_t SINGLE_DENSITY = 'K';
constexpr uint8_t DOUBLE_DENSITY = 'L';

// The user attribute bits in the order of their sequences (User1 .. User4).
constexpr uint8_t USER_BITS[4] = {CellFlags::Attr1, CellFlags::Attr2, CellFlags::Attr3, CellFlags::Attr4};

// The attributes the text pass switches: underline, bold, users 1 to 4.
constexpr uint8_t ATTR_UNDERLINE = 0x01;
constexpr uint8_t ATTR_BOLD = 0x02;
constexpr uint8_t attr_user(int k) { return static_cast<uint8_t>(0x04 << k); }

uint8_t cell_attributes(uint8_t flags) {
  uint8_t a = 0;
  if (flags & CellFlags::Underline) a |= ATTR_UNDERLINE;
  if (flags & CellFlags::Bold) a |= ATTR_BOLD;
  for (int k = 0; k < 4; ++k)
    if (flags & USER_BITS[k]) a |= attr_user(k);
  return a;
}

void switch_off(const PrintJob& job, ByteWriter& w, uint8_t attrs) {
  if (attrs & ATTR_UNDERLINE) w.put(UNDERLINE_OFF);
  if (attrs & ATTR_BOLD) w.put(BOLD_OFF);
  for (int k = 0; k < 4; ++k)
    if (attrs & attr_user(k)) w.sequence(job.sequence(SEQ_USER1_ON + 2 * k + 1));
}

void switch_on(const PrintJob& job, ByteWriter& w, uint8_t attrs) {
  if (attrs & ATTR_UNDERLINE) w.put(UNDERLINE_ON);
  if (attrs & ATTR_BOLD) w.put(BOLD_ON);
  for (int k = 0; k < 4; ++k)
    if (attrs & attr_user(k)) w.sequence(job.sequence(SEQ_USER1_ON + 2 * k));
}

// The most switch_off or switch_on sends: two escape codes and four sequences.
constexpr size_t SWITCH_ROOM = sizeof UNDERLINE_OFF + sizeof BOLD_OFF + 4 * SEQUENCE_ROOM;

// The text pass: the characters with their attribute codes; line-graphics
// characters go to the line buffer and print as blanks. Returns whether the
// line holds line graphics.
bool text_pass(PrintJob& job, const Form& f, int line) {
  const PrintOptions& o = job.options;
  int columns = std::min(f.settings.columns, FORM_MAX_COLUMNS);
  const FormCell* cells = &f.chars[cell_index(line, 0)];
  const uint8_t* flags = &f.flags[cell_index(line, 0)];
  const auto& draft = draft_table();
  job.line_buffer.assign(static_cast<size_t>(columns), ' ');
  uint8_t* graphic = job.line_buffer.data();
  // Per cell: attributes off and on, then a character or a sequence.
  ByteWriter w = job.writer(static_cast<size_t>(columns + 1) * (2 * SWITCH_ROOM + SEQUENCE_ROOM));
  bool graphics = false;
  uint8_t on = 0;
  for (int c = 0; c < columns; ++c) {
    uint8_t wanted = cell_attributes(flags[c]);
    // Bold is left to the printer's compressed mode with small text.
    if (o.small_text) wanted &= static_cast<uint8_t>(~ATTR_BOLD);
    bool hidden = o.clear_overlay && (flags[c] & CellFlags::Protected);
    uint8_t ending = on & ~wanted;
    if (ending) switch_off(job, w, ending);
    on &= static_cast<uint8_t>(~ending);
    if (!hidden) {
      uint8_t starting = wanted & ~on;
      if (starting) switch_on(job, w, starting);
      on |= starting;
    }
    uint8_t ch = cells[c].ch;
    if (ch == CHAR_FIELD_MARKER || hidden) {
      w.put(' ');
    } else if (o.draft) {
      w.put(draft[ch]);
    } else if (ch >= FIRST_GRAPHIC_CHAR && ch <= LAST_GRAPHIC_CHAR) {
      graphic[c] = ch;
      graphics = true;
      w.put(' ');
    } else if (ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR) {
      int k = ch - FIRST_GREEK_CHAR;
      bool& state = job.greek_state[k];
      state = !state;
      w.sequence(job.sequence(SEQ_FIRST_GREEK + 2 * k + (state ? 0 : 1)));
    } else {
      w.put(ch);
    }
  }
  switch_off(job, w, on);
  job.commit(w);
  return graphics && !o.draft;
}

// Whether the bands are printed twice as dense (very dark, not small text).
int band_repeat(const PrintOptions& o) { return o.very_dark && !o.small_text ? 2 : 1; }

// The bit-image header for `dots` dot columns.
void band_header(const PrintJob& job, ByteWriter& w, int repeat, int dots) {
  w.put(ESC);
  w.put(repeat == 1 && !job.options.small_text ? SINGLE_DENSITY : DOUBLE_DENSITY);
  w.put(static_cast<uint8_t>(dots & 0xFF));
  w.put(static_cast<uint8_t>((dots >> 8) & 0xFF));
}

// One band: each glyph column `repeat` times, masked; with small text the
// last column of each glyph once more. `half` picks the upper or lower band.
template <class Glyph, size_t N>
void band(const PrintJob& job, ByteWriter& w, const std::array<Glyph, 256>& glyphs, std::array<uint8_t, N> Glyph::*half,
          uint8_t mask, int repeat) {
  bool small = job.options.small_text;
  uint8_t* at = w.at;
  for (uint8_t ch : job.line_buffer) {
    const std::array<uint8_t, N>& g = glyphs[ch].*half;
    if (repeat == 2) {
      for (uint8_t b : g) {
        at[0] = at[1] = b & mask;
        at += 2;
      }
    } else {
      for (uint8_t b : g) *at++ = b & mask;
    }
    if (small) *at++ = g[N - 1] & mask;
  }
  w.at = at;
}

// The most one band of `chars` characters of N dot columns takes.
template <size_t N>
size_t band_room(size_t chars) {
  return 4 + chars * (2 * N + 1);
}

// The most one line spacing command takes (ESC A n ESC 2 ESC A n).
constexpr size_t SPACING_ROOM = 8;

void line_spacing(PrintJob& job, ByteWriter& w, int n) {
  if (job.config.printer_type == '3') {
    // ESC 3 k: k/180 inch. The fraction lost to whole steps is carried and
    // paid back one step at a time once it reaches 0.92.
    int k = 180 * n / 72;
    double& remainder = job.carry.line_spacing_remainder;
    remainder += 2.5 * n - k;
    if (remainder >= 0.92) {
      ++k;
      remainder -= 0.92;
    }
    const uint8_t bytes[] = {ESC, '3', static_cast<uint8_t>(k)};
    w.put(bytes);
    return;
  }
  // ESC A n (n/72 inch), ESC 2 (use it), ESC A n again.
  const uint8_t bytes[] = {ESC, 'A', static_cast<uint8_t>(n), ESC, '2', ESC, 'A', static_cast<uint8_t>(n)};
  w.put(bytes);
}

void line_spacing_thinkjet(ByteWriter& w, int n) {
  const uint8_t bytes[] = {ESC, 'A', static_cast<uint8_t>(n)};  // ESC A n: n/72 inch
  w.put(bytes);
}

}  // namespace

namespace {

// The text pass, then the bands when the line holds line graphics, else the
// line end.
void print_line(PrintJob& job, const Form& form, int line, void (*bands)(PrintJob&)) {
  if (line < 0 || line >= FORM_MAX_LINES) return;
  bool graphics = text_pass(job, form, line);
  job.put(CR);
  if (graphics)
    bands(job);
  else
    job.put(LF);
}

}  // namespace

void set_line_spacing(PrintJob& job, int n) {
  ByteWriter w = job.writer(SPACING_ROOM);
  line_spacing(job, w, n);
  job.commit(w);
}

void set_line_spacing_thinkjet(PrintJob& job, int n) {
  ByteWriter w = job.writer(SPACING_ROOM);
  line_spacing_thinkjet(w, n);
  job.commit(w);
}

void print_bands_9pin(PrintJob& job) {
  const PrintOptions& o = job.options;
  char type = job.config.printer_type;
  int n = static_cast<int>(job.line_buffer.size());
  int repeat = band_repeat(o);
  bool eight = !o.six_lpi;
  int dots = o.small_text ? 7 * n : repeat == 2 ? 12 * n : 6 * n;
  // The top and bottom dots the pins of each type and pitch may print.
  uint8_t upper_mask = type == '3' && eight ? 0x7E : 0xFF;
  uint8_t lower_mask = eight ? (type == '3' ? 0xC0 : 0x80) : (type == '1' ? 0xFF : 0x70);

  ByteWriter w = job.writer(4 * SPACING_ROOM + 4 + 2 * band_room<6>(job.line_buffer.size()));
  line_spacing(job, w, 8);
  band_header(job, w, repeat, dots);
  band(job, w, glyphs6(), &Glyph6::upper, upper_mask, repeat);
  line_spacing(job, w, 8);
  w.put(CR);
  w.put(LF);
  band_header(job, w, repeat, dots);
  band(job, w, glyphs6(), &Glyph6::lower, lower_mask, repeat);
  line_spacing(job, w, eight ? 1 : 4);
  w.put(CR);
  w.put(LF);
  line_spacing(job, w, eight ? 9 : 12);
  job.commit(w);
}

void print_bands_thinkjet(PrintJob& job) {
  const PrintOptions& o = job.options;
  int n = static_cast<int>(job.line_buffer.size());
  int repeat = band_repeat(o);
  bool eight = !o.six_lpi;
  int dots = o.small_text ? 9 * n : repeat == 2 ? 16 * n : 8 * n;

  ByteWriter w = job.writer(4 * SPACING_ROOM + 4 + 2 * band_room<8>(job.line_buffer.size()));
  line_spacing_thinkjet(w, 8);
  band_header(job, w, repeat, dots);
  band(job, w, glyphs8(), &Glyph8::upper, 0xFF, repeat);
  line_spacing_thinkjet(w, 8);
  w.put(CR);
  w.put(LF);
  band_header(job, w, repeat, dots);
  band(job, w, glyphs8(), &Glyph8::lower, eight ? 0xF0 : 0xFF, repeat);
  line_spacing_thinkjet(w, eight ? 4 : 8);
  w.put(CR);
  w.put(LF);
  line_spacing_thinkjet(w, eight ? 12 : 16);
  job.commit(w);
}

void print_graphics_line(PrintJob& job, const Form& form, int line) { print_line(job, form, line, print_bands_9pin); }

void print_thinkjet_line(PrintJob& job, const Form& form, int line) {
  print_line(job, form, line, print_bands_thinkjet);
}

}  // namespace qlwn
