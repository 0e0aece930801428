// Small helpers the dialogs share: the out-of-memory notice and string
// searches.
#pragma once

#include <cstddef>
#include <string>

namespace qlwn {
struct Ui;

void show_out_of_memory(Ui& ui);

// Position (from 1) of the first c in s, 0 if none.
int find_char(char c, const std::string& s);
// Position (from 1) of the last c in s, looking from the last character down
// to the second: a c only in the first position gives 0, so ".FRM" has no
// extension dot.
int find_last_char(char c, const std::string& s);
// Removes leading and trailing blanks (code 32 only).
void trim_blanks(std::string& s);

// The text when it fits in `width` cells, else its tail behind a cut mark
// ("..."), so a long directory shows the end that tells it apart.
std::string tail_fit(const std::string& text, size_t width);

}  // namespace qlwn
