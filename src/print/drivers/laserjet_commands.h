// The PCL commands of the LaserJet soft-font driver (type E) and the cell
// font rule: the font of a cell is chosen by the combination of its four
// user attributes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// The font 0 to 15 of a cell from its user attributes.
int cell_font(const Form& form, int line, int column);
int cell_font_of_flags(uint8_t flags);

// ESC & a ddd R, ESC & a ddd C: the cursor to a cell (0-based).
void goto_cell(PrintJob& job, int line, int column);
// ESC ( ff X, then the font's HMI (ESC & k value H) and VMI (ESC & l value
// C) when it has them.
void select_font(PrintJob& job, const LaserJetFonts& fonts, int font);
// ESC & l 0 O portrait, ESC & l 1 O landscape.
void send_orientation(PrintJob& job, bool landscape);
// ESC & l n X: the number of copies, at most 99.
void send_copies(PrintJob& job, int copies);
// ESC * c ff D: the font ID the next downloaded font gets.
void send_font_id(PrintJob& job, int font);
// ESC * c 4 F: makes the font just downloaded permanent.
void send_font_permanent(PrintJob& job);
// ESC & d D underline on, ESC & d @ underline off.
void send_underline(PrintJob& job, bool on);

}  // namespace qlwn
