// The one form in memory: a character plane with colour bytes and a flag
// plane, both 132 x 248 cells with a fixed row stride of 248, the form
// settings (size, kind, auto fields, description, print defaults, encryption
// and formulas), the editor view and block state, and the line-drawing
// palette. Every form operation works on this single buffer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/form_names.h"
#include "settings/configuration.h"

namespace qlwn {

struct Program;
struct PrintOptions;

constexpr int FORM_MAX_LINES = 132;
constexpr int FORM_MAX_COLUMNS = 248;  // also the row stride of both planes
constexpr int FORM_MIN_LINES = 2;
constexpr int FORM_MIN_COLUMNS = 8;
constexpr int FORM_DEFAULT_LINES = 64;
constexpr int FORM_DEFAULT_COLUMNS = 80;
constexpr int FORM_CELLS = FORM_MAX_LINES * FORM_MAX_COLUMNS;

constexpr int FORMULA_COUNT = 100;
constexpr size_t FORMULA_MAX_LENGTH = 60;
constexpr size_t DESCRIPTION_MAX_LENGTH = 30;
constexpr size_t STORED_KEY_MAX_LENGTH = 10;
constexpr int AUTO_NUMBER_MIN_WIDTH = 2;
constexpr int AUTO_NUMBER_MAX_WIDTH = 9;
constexpr int AUTO_NUMBER_DEFAULT_WIDTH = 5;

// The cell index of (line, column), both counted from 0.
constexpr int cell_index(int line, int column) { return line * FORM_MAX_COLUMNS + column; }
constexpr bool cell_in_planes(int line, int column) {
  return line >= 0 && line < FORM_MAX_LINES && column >= 0 && column < FORM_MAX_COLUMNS;
}

// The bits of a cell's flag byte.
namespace CellFlags {
constexpr uint8_t Attr3 = 0x01;
constexpr uint8_t Attr2 = 0x02;
constexpr uint8_t Attr1 = 0x04;
constexpr uint8_t Reserved = 0x08;
constexpr uint8_t Bold = 0x10;
constexpr uint8_t Underline = 0x20;
constexpr uint8_t Protected = 0x40;
constexpr uint8_t Attr4 = 0x80;
// The four user attribute bits, which also carry the font number.
constexpr uint8_t UserAttributes = Attr1 | Attr2 | Attr3 | Attr4;
}  // namespace CellFlags

constexpr int FONT_COUNT = 10;  // fonts 0 (none) to 9
// The user attribute bits of fonts 0 to 9.
constexpr std::array<uint8_t, FONT_COUNT> FONT_FLAGS = {0x00, 0x04, 0x02, 0x01, 0x80, 0x84, 0x82, 0x81, 0x85, 0x83};

// The flag byte with its font set to `font` (0 to 9): the four attribute bits
// are cleared and the font's bits set; the other bits stay.
uint8_t flags_with_font(uint8_t flags, int font);
// The font number of a flag byte, or -1 when its attribute bits match no font.
int font_of_flags(uint8_t flags);

// Characters with a meaning of their own.
constexpr uint8_t CHAR_BLANK = ' ';
constexpr uint8_t CHAR_FIELD_MARKER = '~';
constexpr uint8_t CHAR_FIRST_GREEK = 224;  // print command markers 224 to 238
constexpr uint8_t CHAR_LAST_GREEK = 238;

// One cell of the character plane.
struct FormCell {
  uint8_t ch = CHAR_BLANK;
  uint8_t colour = 0;
  bool operator==(const FormCell&) const = default;
};

// Form kinds (FormSettings::type).
constexpr int16_t FORM_MASTER = 1;
constexpr int16_t FORM_COMPLETED = 2;

// How a form came into memory (FormSettings::origin).
constexpr int16_t ORIGIN_CREATED = 0;
constexpr int16_t ORIGIN_OLD_MASTER = 1;
constexpr int16_t ORIGIN_OLD_COMPLETED = 2;
constexpr int16_t ORIGIN_NO_VERSION = 3;
constexpr int16_t ORIGIN_VERSION = 4;

struct AutoNumberField {
  bool present = false;
  int line = 0;    // counted from 1
  int column = 0;  // first digit, counted from 1
  int width = AUTO_NUMBER_DEFAULT_WIDTH;
  std::string digits;          // `width` ASCII digits when read from a file
  uint32_t file_position = 0;  // offset of the first digit in the form file
};

// The auto date and auto time fields.
struct AutoField {
  bool present = false;
  int line = 0;    // counted from 1
  int column = 0;  // counted from 1
  int format = 0;  // date format 0-12 or time format 0-3
};

// The form's own print options, 20 bytes, kept in the form file as held.
struct PrintDefaults {
  static constexpr size_t SIZE = 20;
  static constexpr size_t LETTER_COUNT = 8;
  // "DCM68LSV" by position, "." for an option that is off; then zeros.
  std::array<char, 10> letters{};
  uint8_t copies = 0;
  uint8_t lines_per_page = 0;
  uint8_t orientation = 0;  // 'L', 'P' or 0
  uint8_t font = 0;
  std::array<uint8_t, 6> reserved{};

  std::array<uint8_t, SIZE> to_bytes() const;
  static PrintDefaults from_bytes(const uint8_t* bytes);
  // "...6....", 1 copy, 66 lines per page, the rest zero.
  static PrintDefaults defaults();
  bool operator==(const PrintDefaults&) const = default;
};

// The first end point of a pending two-press line (F5 draws, F6 erases).
struct LineAnchor {
  bool set = false;
  int line = 0;
  int column = 0;
};

struct FormSettings {
  int16_t type = FORM_MASTER;  // not changed by form_reset
  int16_t origin = ORIGIN_CREATED;
  uint8_t version = 0;
  int lines = FORM_DEFAULT_LINES;
  int columns = FORM_DEFAULT_COLUMNS;
  AutoNumberField auto_number;
  AutoField auto_date;
  AutoField auto_time;
  bool has_formulas = false;
  std::array<std::string, FORMULA_COUNT> formulas;  // formula n at index n - 1, up to 60 characters
  std::string description;                          // up to 30 characters
  PrintDefaults print_defaults = PrintDefaults::defaults();
  bool encrypted = false;
  std::string stored_key;  // up to 10 characters
  LineAnchor draw_anchor;
  LineAnchor erase_anchor;
  // Full path of the form file the form was read from or is to be saved to.
  std::string file_name = "FORMNAME.FRM";
  // Full path the form was last read from; not changed by form_reset.
  std::string loaded_name;
};

// Where the editor stands and which block is marked.
struct EditorView {
  int cursor_row = 0;
  int cursor_column = 0;
  int top_line = 0;
  int left_column = 0;
  int insert_mode = 0;  // 0 overwrite, 1 insert
  bool block_marked = false;
  int block_first_line = 0;
  int block_last_line = 0;
  int block_first_column = 0;
  int block_last_column = 0;
};

// The 20 line-drawing characters and a terminating zero.
using LinePalette = std::array<uint8_t, 21>;
constexpr LinePalette DEFAULT_LINE_PALETTE = {218, 191, 192, 217, 196, 179, 195, 180, 194, 193, 197,
                                              32,  176, 177, 178, 219, 221, 222, 223, 220, 0};

// The form in memory, with the names of the forms (the name store).
struct Form {
  Form() : chars(FORM_CELLS), flags(FORM_CELLS, 0) {}

  // Both planes always hold FORM_CELLS cells; index them with cell_index.
  std::vector<FormCell> chars;
  std::vector<uint8_t> flags;
  FormSettings settings;
  EditorView view;
  LinePalette palette = DEFAULT_LINE_PALETTE;
  FormNames names;
  // Checksum of the file bytes at the last read or save (form_changed.h);
  // none before the first.
  std::optional<uint64_t> saved_checksum;

  FormCell& cell(int line, int column) { return chars[cell_index(line, column)]; }
  const FormCell& cell(int line, int column) const { return chars[cell_index(line, column)]; }
  uint8_t& flag(int line, int column) { return flags[cell_index(line, column)]; }
  uint8_t flag(int line, int column) const { return flags[cell_index(line, column)]; }
};

// Forgets a pending F5 or F6 first end point: a resized or cleared form
// starts its lines again.
void line_anchors_clear(FormSettings& s);
// Brings the settings to their defaults (keeping type, file_name and
// loaded_name), clears the flag plane, the view, block and palette, and sets
// the print options from the default print defaults (keeping the current
// font). The character plane is left as it is.
void form_reset(Form& f, PrintOptions& print_options);
// Blanks both planes: every character a space in the unprotected colour and
// every flag 0.
void form_clear_storage(Form& f, const ColourSet& colours);
// The colour of a cell from its flags, the colours and the block.
uint8_t cell_colour(const Form& f, const ColourSet& colours, int line, int column);
// As cell_colour, and stores it in the cell's colour byte.
uint8_t cell_recolour(Form& f, const ColourSet& colours, int line, int column);
// Recolours the cells of the first `lines` lines and `columns` columns.
void form_recolour_rect(Form& f, const ColourSet& colours, int lines, int columns);
// Recolours every cell of both planes.
void form_recolour_all(Form& f, const ColourSet& colours);
// Sets the current print options from the form's print defaults.
void print_defaults_apply(Program& p);

}  // namespace qlwn
