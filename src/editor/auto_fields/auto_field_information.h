// The auto field lines of the form information screen (Alt+I).
#pragma once

#include <string>
#include <vector>

#include "forms/form_model.h"

namespace qlwn {

// One line for each auto field the form has, in the order number, time,
// date; each begins with a line feed. None when the form has no auto field.
std::vector<std::string> auto_field_information(const FormSettings& s);

}  // namespace qlwn
