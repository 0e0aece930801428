/*
 * Builds the printer commands in two ways. The put_ functions write through a bare pointer, do not
 * check for room and return the new end. The PrintJob forms of goto_cell and select_font reserve
 * the matching room, run that same code and commit it; the remaining commands are sent as plain
 * strings.
 */
#include "print/drivers/laserjet_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "forms/form_model.h"
#include "print/print_job.h"

namespace qlwn {

namespace {

void put_text(PrintJob& job, const char* text) { job.put(reinterpret_cast<const uint8_t*>(text), std::strlen(text)); }

}  // namespace

uint8_t* put_goto_cell(uint8_t* at, int line, int column) {
  ByteWriter w{at};
  w.text("\x1B&a");
  w.decimal(static_cast<unsigned>(line), 3);
  w.text("R\x1B&a");
  w.decimal(static_cast<unsigned>(column), 3);
  w.put('C');
  return w.at;
}

uint8_t* put_select_font(uint8_t* at, const LaserJetFonts& fonts, int font) {
  ByteWriter w{at};
  w.text("\x1B(");
  w.decimal(static_cast<unsigned>(font), 2);
  w.put('X');
  // Attribute combinations can give fonts 10 to 15, which have no motion values; returning here
  // keeps the index inside the arrays.
  if (font < 0 || font >= LASERJET_FONTS) return w.at;
  const std::string& hmi = fonts.hmi[static_cast<size_t>(font)];
  const std::string& vmi = fonts.vmi[static_cast<size_t>(font)];
  if (!hmi.empty()) {
    w.text("\x1B&k");
    // The cut at 6 characters keeps the whole command within SELECT_FONT_ROOM: 13 + 2 * 10 = 33
    // bytes.
    w.put(reinterpret_cast<const uint8_t*>(hmi.data()), std::min(hmi.size(), MOTION_VALUE_ROOM));
    w.put('H');
  }
  if (!vmi.empty()) {
    w.text("\x1B&l");
    w.put(reinterpret_cast<const uint8_t*>(vmi.data()), std::min(vmi.size(), MOTION_VALUE_ROOM));
    w.put('C');
  }
  return w.at;
}

void goto_cell(PrintJob& job, int line, int column) {
  ByteWriter w = job.writer(GOTO_CELL_ROOM);
  goto_cell(w, line, column);
  job.commit(w);
}

void select_font(PrintJob& job, const LaserJetFonts& fonts, int font) {
  ByteWriter w = job.writer(SELECT_FONT_ROOM);
  select_font(w, fonts, font);
  job.commit(w);
}

void send_orientation(PrintJob& job, bool landscape) { put_text(job, landscape ? "\x1B&l1O" : "\x1B&l0O"); }

void send_copies(PrintJob& job, int copies) {
  char text[16];
  std::snprintf(text, sizeof text, "\x1B&l%dX", copies > 99 ? 99 : copies);
  put_text(job, text);
}

// select_font later picks the font by this same number: ID 7 is sent as 07.
void send_font_id(PrintJob& job, int font) {
  char text[16];
  std::snprintf(text, sizeof text, "\x1B*c%02dD", font);
  put_text(job, text);
}

void send_font_permanent(PrintJob& job) { put_text(job, "\x1B*c4F"); }

}  // namespace qlwn
