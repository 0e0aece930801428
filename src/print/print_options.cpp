/*
 * Turns the print defaults stored in a form into the flags and numbers of a print, switching every
 * flag off except six lines per inch before the stored letters turn theirs on.
 */
#include "print/print_options.h"

#include "forms/form_model.h"

namespace qlwn {

void print_options_from_defaults(PrintOptions& o, const PrintDefaults& d, bool keep_font) {
  o.draft = o.very_dark = o.clear_overlay = o.multiple = false;
  o.eight_lpi = o.lines_adjusted = o.small_text = false;
  o.six_lpi = true;
  for (size_t i = 0; i < PrintDefaults::LETTER_COUNT; ++i) {
    // clang-format off
    switch (d.letters[i]) {
      case 'D': o.draft = true; break;
      case 'C': o.clear_overlay = true; break;
      case 'M': o.multiple = true; break;
      // Letters apply in stored order, so the later of '6' and '8' wins; a '.' or a zero byte is
      // passed over and the scan goes on.
      case '6': o.six_lpi = true; o.eight_lpi = false; break;
      case '8': o.eight_lpi = true; o.six_lpi = false; break;
      case 'L': o.lines_adjusted = true; break;
      case 'S': o.small_text = true; break;
      case 'V': o.very_dark = true; break;
      default: break;
    }
    // clang-format on
  }
  o.copies = d.copies;
  o.lines_per_page = d.lines_per_page;
  o.orientation = static_cast<char>(d.orientation);
  if (!keep_font) o.font_number = d.font;
}

}  // namespace qlwn
