// Viewing forms from the directory list, deleting them, and searching a
// range of them for text.
#pragma once

#include <string>

namespace qlwn {
struct Program;

// Views the entry's form (file_name already set); returns the key that
// ended the view: 'N', 'P', 'D' or Esc (also Esc when the file is missing).
int view_form(Program& p, int index);
// Asks and deletes; returns 'Y' when the file was deleted.
int delete_form_file(Program& p, const std::string& path);
// The browser's S key: searches a range of forms and tags the matches.
void search_forms(Program& p);
// Whether the form in memory holds the (upper-case) text within one line.
bool form_contains_text(const Program& p, const std::string& upper_text);
}  // namespace qlwn
