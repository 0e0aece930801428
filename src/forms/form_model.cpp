/*
 * Keeps the form's flags, colour bytes and settings in step. A cell's colour is worked out from
 * its flags, the marked block in the view and the configured colours, so a change to one of these
 * leaves stored colours stale until a recolour function runs. form_reset clears flags and block
 * without recolouring, while form_clear_storage sets characters, flags and colours together. The
 * rest turns fonts into flag bits and print defaults into 20 bytes, and back.
 */
#include "forms/form_model.h"

#include <algorithm>

#include "print/print_options.h"
#include "shell/program.h"

namespace qlwn {

// A font outside 0 to 9 clears the four attribute bits, just as font 0 does. With flags 0x74 and
// font 5, the mask leaves 0x70 and 0x84 is added, giving 0xF4.
uint8_t flags_with_font(uint8_t flags, int font) {
  uint8_t bits = font >= 0 && font < FONT_COUNT ? FONT_FLAGS[font] : 0;
  return static_cast<uint8_t>((flags & ~CellFlags::UserAttributes) | bits);
}

int font_of_flags(uint8_t flags) {
  uint8_t bits = flags & CellFlags::UserAttributes;
  // Four bits make 16 patterns and the table holds ten, so 0x03, for one, finds no font and gives
  // -1.
  for (int font = 0; font < FONT_COUNT; ++font)
    if (FONT_FLAGS[font] == bits) return font;
  return -1;
}

std::array<uint8_t, PrintDefaults::SIZE> PrintDefaults::to_bytes() const {
  std::array<uint8_t, SIZE> b{};
  for (size_t i = 0; i < letters.size(); ++i) b[i] = static_cast<uint8_t>(letters[i]);
  b[10] = copies;
  b[11] = lines_per_page;
  b[12] = orientation;
  b[13] = font;
  // The ten letters and four single bytes come first, so the reserved six fill bytes 14 to 19.
  // from_bytes reads the same offsets; change both together.
  for (size_t i = 0; i < reserved.size(); ++i) b[14 + i] = reserved[i];
  return b;
}

PrintDefaults PrintDefaults::from_bytes(const uint8_t* b) {
  PrintDefaults d;
  for (size_t i = 0; i < d.letters.size(); ++i) d.letters[i] = static_cast<char>(b[i]);
  d.copies = b[10];
  d.lines_per_page = b[11];
  d.orientation = b[12];
  d.font = b[13];
  for (size_t i = 0; i < d.reserved.size(); ++i) d.reserved[i] = b[14 + i];
  return d;
}

PrintDefaults PrintDefaults::defaults() {
  PrintDefaults d;
  const char* letters = "...6....";
  for (size_t i = 0; i < LETTER_COUNT; ++i) d.letters[i] = letters[i];
  d.copies = 1;
  d.lines_per_page = 66;
  return d;
}

void line_anchors_clear(FormSettings& s) {
  s.draw_anchor = LineAnchor{};
  s.erase_anchor = LineAnchor{};
}

void form_reset(Form& f, PrintOptions& print_options) {
  FormSettings& s = f.settings;
  s.origin = ORIGIN_CREATED;
  s.version = 0;
  s.lines = FORM_DEFAULT_LINES;
  s.columns = FORM_DEFAULT_COLUMNS;
  s.auto_number = AutoNumberField{};
  s.auto_date = AutoField{};
  s.auto_time = AutoField{};
  s.has_formulas = false;
  for (std::string& formula : s.formulas) formula.clear();
  s.description.clear();
  s.print_defaults = PrintDefaults::defaults();
  s.encrypted = false;
  s.stored_key.clear();
  line_anchors_clear(s);
  std::fill(f.flags.begin(), f.flags.end(), 0);
  f.view = EditorView{};
  f.palette = DEFAULT_LINE_PALETTE;
  print_options_from_defaults(print_options, s.print_defaults, true);
}

namespace {

// The colours of the four foreground choices on the three backgrounds.
struct CellColours {
  explicit CellColours(const ColourSet& c) {
    static constexpr ColourRole FOREGROUND[4] = {COLOR_EDIT_TEXT, COLOR_EDIT_BOLD, COLOR_EDIT_UNDERLINE,
                                                 COLOR_EDIT_UNDER_BOLD};
    static constexpr ColourRole BACKGROUND[3] = {COLOR_MAIN_BG, COLOR_EDIT_PROTECTED_BG, COLOR_EDIT_BLOCK_BG};
    for (int bg = 0; bg < 3; ++bg)
      for (int fg = 0; fg < 4; ++fg)
        colour[bg][fg] = static_cast<uint8_t>(((c[BACKGROUND[bg]] & 7) << 4) | (c[FOREGROUND[fg]] & 15));
  }
  // The block background wins over the protected one. The shift by 4 brings Bold to bit 0 and
  // Underline to bit 1, so 0x30 picks foreground 3; the order of FOREGROUND depends on this.
  uint8_t of(uint8_t flags, bool in_block) const {
    int bg = in_block ? 2 : (flags & CellFlags::Protected) ? 1 : 0;
    return colour[bg][(flags >> 4) & 3];
  }
  uint8_t colour[3][4];
};

bool in_block(const EditorView& v, int line, int column) {
  return v.block_marked && line >= v.block_first_line && line <= v.block_last_line && column >= v.block_first_column &&
         column <= v.block_last_column;
}

}  // namespace

void form_clear_storage(Form& f, const ColourSet& colours) {
  std::fill(f.flags.begin(), f.flags.end(), 0);
  // The flags are all zero by now, so one colour serves the whole plane. A block still marked in
  // the view is ignored here.
  std::fill(f.chars.begin(), f.chars.end(), FormCell{CHAR_BLANK, CellColours(colours).of(0, false)});
}

uint8_t cell_colour(const Form& f, const ColourSet& colours, int line, int column) {
  // flag does no range check of its own, so a position outside the planes has to leave here, with
  // colour 0.
  if (!cell_in_planes(line, column)) return 0;
  return CellColours(colours).of(f.flag(line, column), in_block(f.view, line, column));
}

uint8_t cell_recolour(Form& f, const ColourSet& colours, int line, int column) {
  if (!cell_in_planes(line, column)) return 0;
  uint8_t colour = cell_colour(f, colours, line, column);
  f.cell(line, column).colour = colour;
  return colour;
}

void form_recolour_rect(Form& f, const ColourSet& colour_set, int lines, int columns) {
  // Oversized counts shrink to the full plane and negative ones recolour nothing.
  lines = std::clamp(lines, 0, FORM_MAX_LINES);
  columns = std::clamp(columns, 0, FORM_MAX_COLUMNS);
  CellColours colours(colour_set);
  for (int line = 0; line < lines; ++line) {
    FormCell* cells = &f.cell(line, 0);
    const uint8_t* flags = &f.flag(line, 0);
    for (int column = 0; column < columns; ++column)
      cells[column].colour = colours.of(flags[column], in_block(f.view, line, column));
  }
}

void form_recolour_all(Form& f, const ColourSet& colours) {
  form_recolour_rect(f, colours, FORM_MAX_LINES, FORM_MAX_COLUMNS);
}

void print_defaults_apply(Program& p) {
  print_options_from_defaults(p.print_options, p.form.settings.print_defaults, false);
}

}  // namespace qlwn
