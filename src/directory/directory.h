// Scanning a form directory, reading the forms' headers, sorting, and the
// browser that lists them and lets the user tag, view, search and choose.
#pragma once

#include <string>

#include "directory/directory_state.h"

namespace qlwn {
struct Program;

// Fills the table from the files matching `pattern` (a directory, the path
// separator and "*.FRM" or "*.FOF"; the extension matches in any case).
// Keeps the first 550 the directory lists (the rest is not looked at), in
// name order. Returns the number of entries.
int directory_scan(Program& p, const std::string& pattern);
// Reads every form's header into the table (a key press abbreviates the
// rest), then sorts by the sort field.
void directory_read_info(Program& p);
// Sorts by N, L, C, D, A or F in the current direction; other keys do nothing.
void directory_sort(Program& p, char key);
void directory_sort_menu(Program& p);
// Runs the browser; returns the chosen entry's index, or -1 (abandon set).
int directory_browse(Program& p);

// The path of an entry: the listed directory, the separator, the name.
std::string directory_entry_path(const Program& p, int index);
// Makes an entry the form to open: file_name and the default name of its kind.
void directory_choose(Program& p, int index);
// Reads an entry's header and date from its file again, after the form may
// have been saved over it.
void directory_refresh_entry(Program& p, int index);
// A file's modification date as "MM/DD/YY" in local time; empty when the
// file cannot be examined.
std::string directory_file_date(const std::string& path);

// One list row (without the highlight) of an entry.
std::string directory_row_text(const DirEntry& e);
}  // namespace qlwn
