// The print options with which one form is printed: rebuilt from the form's
// print defaults whenever a form is read and whenever the print setup opens.
#pragma once

#include <cstdint>

namespace qlwn {

struct PrintDefaults;

struct PrintOptions {
  bool draft = false;           // D
  bool very_dark = false;       // V
  bool clear_overlay = false;   // C
  bool multiple = false;        // M
  bool six_lpi = true;          // 6
  bool eight_lpi = false;       // 8
  bool lines_adjusted = false;  // L
  bool small_text = false;      // S
  int lines_per_page = 66;
  int copies = 1;
  char orientation = 0;  // 'P', 'L' or 0
  int font_number = 0;
};

// Sets the options from a print defaults block: all option flags off but
// 6 lines per inch, then one flag for each letter present ("6" and "8"
// exclude each other), copies, lines per page and orientation from their
// bytes, and the font too unless `keep_font`.
void print_options_from_defaults(PrintOptions& options, const PrintDefaults& defaults, bool keep_font);

}  // namespace qlwn
