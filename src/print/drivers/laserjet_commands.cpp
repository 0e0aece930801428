#include "print/drivers/laserjet_commands.h"

#include <cstdio>
#include <cstring>

#include "forms/form_model.h"
#include "print/print_job.h"

namespace qlwn {

namespace {

void put_text(PrintJob& job, const char* text) {
  job.put(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

// Fonts by user attributes: index bit 0 user 1, bit 1 user 2, bit 2 user 3,
// bit 3 user 4. Single attributes give their own number; combinations with
// user 4 give 5 to 9 and 14, 15; combinations without it 10 to 13.
constexpr int FONT_OF_USERS[16] = {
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

}  // namespace

int cell_font_of_flags(uint8_t flags) {
  int users = ((flags & CellFlags::Attr1) ? 1 : 0) | ((flags & CellFlags::Attr2) ? 2 : 0) |
              ((flags & CellFlags::Attr3) ? 4 : 0) | ((flags & CellFlags::Attr4) ? 8 : 0);
  return FONT_OF_USERS[users];
}

int cell_font(const Form& form, int line, int column) { return cell_font_of_flags(form.flag(line, column)); }

void goto_cell(PrintJob& job, int line, int column) {
  char text[32];
  std::snprintf(text, sizeof text, "\x1B&a%03dR\x1B&a%03dC", line, column);
  put_text(job, text);
}

void select_font(PrintJob& job, const LaserJetFonts& fonts, int font) {
  char text[16];
  std::snprintf(text, sizeof text, "\x1B(%02dX", font);
  put_text(job, text);
  if (font < 0 || font >= LASERJET_FONTS) return;
  if (!fonts.hmi[font].empty()) {
    put_text(job, "\x1B&k");
    put_text(job, fonts.hmi[font].c_str());
    put_text(job, "H");
  }
  if (!fonts.vmi[font].empty()) {
    put_text(job, "\x1B&l");
    put_text(job, fonts.vmi[font].c_str());
    put_text(job, "C");
  }
}

void send_orientation(PrintJob& job, bool landscape) { put_text(job, landscape ? "\x1B&l1O" : "\x1B&l0O"); }

void send_copies(PrintJob& job, int copies) {
  char text[16];
  std::snprintf(text, sizeof text, "\x1B&l%dX", copies > 99 ? 99 : copies);
  put_text(job, text);
}

void send_font_id(PrintJob& job, int font) {
  char text[16];
  std::snprintf(text, sizeof text, "\x1B*c%02dD", font);
  put_text(job, text);
}

void send_font_permanent(PrintJob& job) { put_text(job, "\x1B*c4F"); }

void send_underline(PrintJob& job, bool on) { put_text(job, on ? "\x1B&dD" : "\x1B&d@"); }

}  // namespace qlwn
