#include "print/drivers/printer_drivers.h"

#include "print/drivers/font_batch.h"
#include "print/drivers/text_line_driver.h"

namespace qlwn {

namespace {

const PrinterDriver DRIVERS[] = {
    {'A', print_text_line, nullptr, nullptr},
    {'B', print_text_line, nullptr, nullptr},
    {'C', print_text_line, nullptr, nullptr},
    {'D', print_text_line, nullptr, nullptr},
    {'F', print_text_line, nullptr, nullptr},
    {'G', print_text_line, nullptr, nullptr},
    {'H', print_text_line, nullptr, run_font_batch},
};

}  // namespace

const PrinterDriver* printer_driver(char type) {
  for (const PrinterDriver& d : DRIVERS)
    if (d.type == type) return &d;
  return nullptr;
}

}  // namespace qlwn
