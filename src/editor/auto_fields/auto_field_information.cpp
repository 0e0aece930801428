/*
 * Tests the three fields in turn and formats a line for each one that is present. Positions are
 * printed as stored, because the fields already count lines and columns from 1.
 */
#include "editor/auto_fields/auto_field_information.h"

#include <cstdio>

namespace qlwn {

std::vector<std::string> auto_field_information(const FormSettings& s) {
  std::vector<std::string> lines;
  // Shared by the three blocks, since each line is copied into the vector before the next one
  // overwrites the buffer. Longer text would be cut at 159 characters.
  char buf[160];
  if (s.auto_number.present) {
    const AutoNumberField& n = s.auto_number;
    std::snprintf(buf, sizeof buf, "\n Auto number is set at line %u column %u width of %u and contains %s.",
                  static_cast<unsigned>(n.line), static_cast<unsigned>(n.column), static_cast<unsigned>(n.width),
                  n.digits.c_str());
    lines.emplace_back(buf);
  }
  if (s.auto_time.present) {
    std::snprintf(buf, sizeof buf, "\n Auto time is set at line %u column %u.  Format is %d.",
                  static_cast<unsigned>(s.auto_time.line), static_cast<unsigned>(s.auto_time.column),
                  s.auto_time.format);
    lines.emplace_back(buf);
  }
  if (s.auto_date.present) {
    std::snprintf(buf, sizeof buf, "\n Auto date is set at line %u column %u.  Format is %d.",
                  static_cast<unsigned>(s.auto_date.line), static_cast<unsigned>(s.auto_date.column),
                  s.auto_date.format);
    lines.emplace_back(buf);
  }
  return lines;
}

}  // namespace qlwn
