/*
 * Maps a printer type character to the functions that print it, by a search through a constant
 * table.
 */
#include "print/drivers/printer_drivers.h"

#include "print/drivers/font_batch.h"
#include "print/drivers/graphics_line_driver.h"
#include "print/drivers/laserjet_driver.h"
#include "print/drivers/pdf_driver.h"
#include "print/drivers/text_line_driver.h"

namespace qlwn {

namespace {

// Each row sets either the line driver or the whole-run driver and leaves the other null. Rows E
// and P omit the last value, so copies_alike keeps its default, false.
const PrinterDriver DRIVERS[] = {
    {'A', print_text_line, nullptr, nullptr, true},
    {'B', print_text_line, nullptr, nullptr, true},
    {'C', print_text_line, nullptr, nullptr, true},
    {'D', print_text_line, nullptr, nullptr, true},
    {'F', print_text_line, nullptr, nullptr, true},
    {'G', print_text_line, nullptr, nullptr, true},
    {'H', print_text_line, nullptr, run_font_batch, true},
    {'E', nullptr, print_laserjet_form, nullptr},
    {'1', print_graphics_line, nullptr, nullptr, true},
    {'2', print_thinkjet_line, nullptr, nullptr, true},
    // Type 3 carries its line-spacing remainder from line to line.
    {'3', print_graphics_line, nullptr, nullptr, false},
    {'4', print_graphics_line, nullptr, nullptr, true},
    {'P', nullptr, print_pdf_form, nullptr},
};

}  // namespace

// The match is exact, so 'p' does not find the row of 'P'. The pointer refers to the static table
// and must not be freed.
const PrinterDriver* printer_driver(char type) {
  for (const PrinterDriver& d : DRIVERS)
    if (d.type == type) return &d;
  return nullptr;
}

}  // namespace qlwn
