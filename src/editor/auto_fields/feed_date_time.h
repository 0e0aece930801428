// Ctrl+F: types the current date or time at the cursor in a chosen format.
#pragma once

namespace qlwn {

struct Program;

// Asks D or T, then the format, and writes the text at the cursor, skipping
// protected cells. Returns whether the form changed.
bool feed_date_time(Program& p);

}  // namespace qlwn
