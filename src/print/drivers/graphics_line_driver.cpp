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

void switch_off(PrintJob& job, uint8_t attrs) {
  if (attrs & ATTR_UNDERLINE) job.put(UNDERLINE_OFF, sizeof UNDERLINE_OFF);
  if (attrs & ATTR_BOLD) job.put(BOLD_OFF, sizeof BOLD_OFF);
  for (int k = 0; k < 4; ++k)
    if (attrs & attr_user(k)) job.send_sequence(SEQ_USER1_ON + 2 * k + 1);
}

void switch_on(PrintJob& job, uint8_t attrs) {
  if (attrs & ATTR_UNDERLINE) job.put(UNDERLINE_ON, sizeof UNDERLINE_ON);
  if (attrs & ATTR_BOLD) job.put(BOLD_ON, sizeof BOLD_ON);
  for (int k = 0; k < 4; ++k)
    if (attrs & attr_user(k)) job.send_sequence(SEQ_USER1_ON + 2 * k);
}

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
  bool graphics = false;
  uint8_t on = 0;
  for (int c = 0; c < columns; ++c) {
    uint8_t wanted = cell_attributes(flags[c]);
    // Bold is left to the printer's compressed mode with small text.
    if (o.small_text) wanted &= static_cast<uint8_t>(~ATTR_BOLD);
    bool hidden = o.clear_overlay && (flags[c] & CellFlags::Protected);
    uint8_t ending = on & ~wanted;
    switch_off(job, ending);
    on &= static_cast<uint8_t>(~ending);
    if (!hidden) {
      uint8_t starting = wanted & ~on;
      switch_on(job, starting);
      on |= starting;
    }
    uint8_t ch = cells[c].ch;
    if (ch == CHAR_FIELD_MARKER || hidden) {
      job.put(' ');
    } else if (o.draft) {
      job.put(draft[ch]);
    } else if (ch >= FIRST_GRAPHIC_CHAR && ch <= LAST_GRAPHIC_CHAR) {
      job.line_buffer[static_cast<size_t>(c)] = ch;
      graphics = true;
      job.put(' ');
    } else if (ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR) {
      int k = ch - FIRST_GREEK_CHAR;
      bool& state = job.greek_state[k];
      state = !state;
      job.send_sequence(SEQ_FIRST_GREEK + 2 * k + (state ? 0 : 1));
    } else {
      job.put(ch);
    }
  }
  switch_off(job, on);
  return graphics && !o.draft;
}

// Whether the bands are printed twice as dense (very dark, not small text).
int band_repeat(const PrintOptions& o) { return o.very_dark && !o.small_text ? 2 : 1; }

// The bit-image header for `dots` dot columns.
void band_header(PrintJob& job, int repeat, int dots) {
  job.put(ESC);
  job.put(repeat == 1 && !job.options.small_text ? SINGLE_DENSITY : DOUBLE_DENSITY);
  job.put(static_cast<uint8_t>(dots & 0xFF));
  job.put(static_cast<uint8_t>((dots >> 8) & 0xFF));
}

// One band: each glyph column `repeat` times, masked; with small text the
// last column of each glyph once more.
template <size_t N>
void band(PrintJob& job, const std::array<uint8_t, N>& (*columns_of)(uint8_t), uint8_t mask, int repeat) {
  bool small = job.options.small_text;
  for (uint8_t ch : job.line_buffer) {
    const std::array<uint8_t, N>& g = columns_of(ch);
    for (uint8_t b : g) {
      uint8_t dots = b & mask;
      job.put(dots);
      if (repeat == 2) job.put(dots);
    }
    if (small) job.put(g[N - 1] & mask);
  }
}

const std::array<uint8_t, 6>& upper6(uint8_t ch) { return glyph6(ch).upper; }
const std::array<uint8_t, 6>& lower6(uint8_t ch) { return glyph6(ch).lower; }
const std::array<uint8_t, 8>& upper8(uint8_t ch) { return glyph8(ch).upper; }
const std::array<uint8_t, 8>& lower8(uint8_t ch) { return glyph8(ch).lower; }

}  // namespace

void set_line_spacing(PrintJob& job, int n) {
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
    job.put(bytes, sizeof bytes);
    return;
  }
  // ESC A n (n/72 inch), ESC 2 (use it), ESC A n again.
  const uint8_t bytes[] = {ESC, 'A', static_cast<uint8_t>(n), ESC, '2', ESC, 'A', static_cast<uint8_t>(n)};
  job.put(bytes, sizeof bytes);
}

void set_line_spacing_thinkjet(PrintJob& job, int n) {
  const uint8_t bytes[] = {ESC, 'A', static_cast<uint8_t>(n)};  // ESC A n: n/72 inch
  job.put(bytes, sizeof bytes);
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

  set_line_spacing(job, 8);
  band_header(job, repeat, dots);
  band<6>(job, upper6, upper_mask, repeat);
  set_line_spacing(job, 8);
  job.put(CR);
  job.put(LF);
  band_header(job, repeat, dots);
  band<6>(job, lower6, lower_mask, repeat);
  set_line_spacing(job, eight ? 1 : 4);
  job.put(CR);
  job.put(LF);
  set_line_spacing(job, eight ? 9 : 12);
}

void print_bands_thinkjet(PrintJob& job) {
  const PrintOptions& o = job.options;
  int n = static_cast<int>(job.line_buffer.size());
  int repeat = band_repeat(o);
  bool eight = !o.six_lpi;
  int dots = o.small_text ? 9 * n : repeat == 2 ? 16 * n : 8 * n;

  set_line_spacing_thinkjet(job, 8);
  band_header(job, repeat, dots);
  band<8>(job, upper8, 0xFF, repeat);
  set_line_spacing_thinkjet(job, 8);
  job.put(CR);
  job.put(LF);
  band_header(job, repeat, dots);
  band<8>(job, lower8, eight ? 0xF0 : 0xFF, repeat);
  set_line_spacing_thinkjet(job, eight ? 4 : 8);
  job.put(CR);
  job.put(LF);
  set_line_spacing_thinkjet(job, eight ? 12 : 16);
}

void print_graphics_line(PrintJob& job, const Form& form, int line) {
  if (line < 0 || line >= FORM_MAX_LINES) return;
  if (text_pass(job, form, line)) {
    job.put(CR);
    print_bands_9pin(job);
  } else {
    job.put(CR);
    job.put(LF);
  }
}

void print_thinkjet_line(PrintJob& job, const Form& form, int line) {
  if (line < 0 || line >= FORM_MAX_LINES) return;
  if (text_pass(job, form, line)) {
    job.put(CR);
    print_bands_thinkjet(job);
  } else {
    job.put(CR);
    job.put(LF);
  }
}

}  // namespace qlwn
