// The macro file: fixed records of 2060 bytes, one per macro key, and the
// operations behind the Macro Menu.
#pragma once

#include <string>
#include <vector>

#include "macros/macro_record.h"

namespace qlwn {
struct Program;

// Reads every whole record of the file (a trailing partial record is
// ignored). False when the file cannot be opened or read.
bool macro_file_read(const std::string& name, std::vector<MacroRecord>& records);
// Replaces the file with these records; the old file survives a failure.
bool macro_file_write(const std::string& name, const std::vector<MacroRecord>& records);

// Loads the first record for `key` into the current record.
bool macro_find(Program& p, int key);
// Asks for the key and the description of the recorded macro. Returns true
// when confirmed, with the key in `key`.
bool macro_save_dialog(Program& p, int& key);
// Stores the recorded keys under `key`, replacing or appending. False on error.
bool macro_write(Program& p, int key);
void macro_show(Program& p);
void macro_sort(Program& p);
void macro_file_prompt(Program& p);

// Bubble-sort passes by unsigned key code; one pass, returns whether it
// swapped anything.
bool macro_sort_pass(std::vector<MacroRecord>& records);

}  // namespace qlwn
