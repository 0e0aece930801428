// The settings record of the configuration file: printer type and command
// sequences, names, colours, message level, sound, directories, recalculation,
// directory sort, printer port and Enter mode. The program holds it twice: the
// active copy that everything reads and the install copy that the
// installation screens edit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qlwn {

constexpr int SEQUENCE_COUNT = 100;
constexpr int SEQUENCE_BYTES = 24;

struct Sequence {
  uint8_t count = 0;
  std::array<uint8_t, SEQUENCE_BYTES> bytes{};
};

// Indexes of the twelve colour roles.
enum ColourRole : int {
  COLOR_BORDER_TEXT = 0,
  COLOR_MAIN_BG = 1,
  COLOR_SECOND_BG = 2,
  COLOR_ALT_BG = 3,
  COLOR_EDIT_PROTECTED_BG = 4,
  COLOR_MAIN_TEXT = 5,
  COLOR_SECOND_TEXT = 6,
  COLOR_EDIT_TEXT = 7,
  COLOR_EDIT_BOLD = 8,
  COLOR_EDIT_UNDERLINE = 9,
  COLOR_EDIT_UNDER_BOLD = 10,
  COLOR_EDIT_BLOCK_BG = 11,
  COLOR_ROLE_COUNT = 12,
};

// The colour of each role (a background role 0-7, a text role 0-15).
using ColourSet = std::array<uint8_t, COLOR_ROLE_COUNT>;

struct Configuration {
  uint8_t format_mark = 1;
  char printer_type = 'A';
  std::array<Sequence, SEQUENCE_COUNT> sequences{};  // sequence n at index n - 1
  std::string printer_name;                          // at most 49 characters stored
  std::array<std::string, 4> user_names;
  ColourSet colors{};
  uint16_t message_level = 4;
  char sound = 'Y';
  std::string frm_directory;
  std::string fof_directory;
  std::string help_directory;
  char auto_recalc = 'Y';
  char sort_direction = 'F';
  char sort_field = 'N';
  uint16_t printer_port = 0;
  char enter_mode = 'D';

  uint8_t color(ColourRole role) const { return colors[role]; }
  bool sound_on() const { return sound == 'Y' || sound == 'y'; }
};

constexpr std::array<uint8_t, COLOR_ROLE_COUNT> DEFAULT_COLOURS_COLOUR = {3, 0, 4, 1, 1, 14, 3, 7, 15, 2, 11, 4};
constexpr std::array<uint8_t, COLOR_ROLE_COUNT> DEFAULT_COLOURS_MONO = {15, 1, 7, 1, 7, 8, 0, 0, 10, 1, 9, 7};

}  // namespace qlwn
