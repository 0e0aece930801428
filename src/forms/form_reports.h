// The two notices about forms that cannot be found.
#pragma once

#include <string>

namespace qlwn {
struct Program;
// "No Forms": the directory scan found nothing for the search pattern.
void report_no_forms(Program& p);
// "Error With Form Name": a chosen or typed form does not exist.
void report_name_not_found(Program& p, const std::string& path);
}  // namespace qlwn
