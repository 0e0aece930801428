// The PCL commands of the LaserJet soft-font driver (type E) and the cell
// font rule: the font of a cell is chosen by the combination of its four
// user attributes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/form_model.h"
#include "print/output_buffer.h"

namespace qlwn {

struct Form;
struct PrintJob;

constexpr int LASERJET_FONTS = 10;   // fonts 0 to 9 are downloaded and printed
constexpr int LASERJET_MACROS = 15;  // print macros 1 to 15, one per character 224 to 238

// What the print found and loaded: per font its referenced and loaded marks
// and its horizontal and vertical motion values (at most 6 characters each);
// per print macro its referenced and found marks.
struct LaserJetFonts {
  std::array<bool, LASERJET_FONTS> referenced{};
  std::array<bool, LASERJET_FONTS> loaded{};
  std::array<std::string, LASERJET_FONTS> hmi;
  std::array<std::string, LASERJET_FONTS> vmi;
  std::array<bool, LASERJET_MACROS> macro_referenced{};
  std::array<bool, LASERJET_MACROS> macro_found{};
};

// Fonts by user attributes: index bit 0 user 1, bit 1 user 2, bit 2 user 3,
// bit 3 user 4. Single attributes give their own number; combinations with
// user 4 give 5 to 9 and 14, 15; combinations without it 10 to 13.
constexpr std::array<uint8_t, 16> FONT_OF_USERS = {
    0,   // none
    1,   // 1
    2,   // 2
    10,  // 1 2
    3,   // 3
    11,  // 1 3
    12,  // 2 3
    13,  // 1 2 3
    4,   // 4
    5,   // 1 4
    6,   // 2 4
    14,  // 1 2 4
    7,   // 3 4
    8,   // 1 3 4
    9,   // 2 3 4
    15,  // 1 2 3 4
};

// The same rule by whole flag byte, so that a pass looks a cell's font up
// with one load.
constexpr std::array<uint8_t, 256> FONT_OF_FLAGS = [] {
  std::array<uint8_t, 256> fonts{};
  for (int flags = 0; flags < 256; ++flags) {
    int users = ((flags & CellFlags::Attr1) ? 1 : 0) | ((flags & CellFlags::Attr2) ? 2 : 0) |
                ((flags & CellFlags::Attr3) ? 4 : 0) | ((flags & CellFlags::Attr4) ? 8 : 0);
    fonts[static_cast<size_t>(flags)] = FONT_OF_USERS[static_cast<size_t>(users)];
  }
  return fonts;
}();

// The font 0 to 15 of a cell from its user attributes.
inline int cell_font_of_flags(uint8_t flags) { return FONT_OF_FLAGS[flags]; }
inline int cell_font(const Form& form, int line, int column) { return cell_font_of_flags(form.flag(line, column)); }

// The commands that can come between two cells, written through a line's
// writer; each takes at most its *_ROOM bytes. The longer ones are out of
// line and take and give back the writer's pointer by value, so that a pass
// keeps the pointer in a register.

// ESC & a ddd R, ESC & a ddd C: the cursor to a cell (0-based).
constexpr size_t GOTO_CELL_ROOM = 2 * (3 + 10 + 1);
uint8_t* put_goto_cell(uint8_t* at, int line, int column);
inline void goto_cell(ByteWriter& w, int line, int column) { w.at = put_goto_cell(w.at, line, column); }

// ESC ( ff X, then the font's HMI (ESC & k value H) and VMI (ESC & l value
// C) when it has them (motion values are read as at most 6 characters; the
// bound is kept here as well, since it sizes the room a line asks for).
constexpr size_t MOTION_VALUE_ROOM = 6;
constexpr size_t SELECT_FONT_ROOM = (3 + 10) + 2 * (3 + MOTION_VALUE_ROOM + 1);
uint8_t* put_select_font(uint8_t* at, const LaserJetFonts& fonts, int font);
inline void select_font(ByteWriter& w, const LaserJetFonts& fonts, int font) {
  w.at = put_select_font(w.at, fonts, font);
}

// ESC & d D underline on, ESC & d @ underline off.
constexpr size_t UNDERLINE_ROOM = 4;
inline void send_underline(ByteWriter& w, bool on) { w.text(on ? "\x1B&dD" : "\x1B&d@"); }

void goto_cell(PrintJob& job, int line, int column);
void select_font(PrintJob& job, const LaserJetFonts& fonts, int font);
// ESC & l 0 O portrait, ESC & l 1 O landscape.
void send_orientation(PrintJob& job, bool landscape);
// ESC & l n X: the number of copies, at most 99.
void send_copies(PrintJob& job, int copies);
// ESC * c ff D: the font ID the next downloaded font gets.
void send_font_id(PrintJob& job, int font);
// ESC * c 4 F: makes the font just downloaded permanent.
void send_font_permanent(PrintJob& job);

}  // namespace qlwn
