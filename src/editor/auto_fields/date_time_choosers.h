// The date and time format choosers: message boxes that offer the current
// default format and make the chosen one the new default.
#pragma once

namespace qlwn {

struct Program;

// "Select Date Format": returns the chosen format (0 to 12), or -1 on Escape
// or an empty answer. The choice becomes the default date format and, with
// for_form, the format of the form's auto date.
int choose_date_format(Program& p, bool for_form);
// "Select Time Format": the same with the formats 0 to 3.
int choose_time_format(Program& p, bool for_form);

}  // namespace qlwn
