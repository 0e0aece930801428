// Reading a text file into the form: the file's bytes become lines of code
// page 437 characters, which are placed at the cursor or into the marked
// block. Protected cells never change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/blocks/block_rect.h"
#include "forms/form_model.h"

namespace qlwn {

// Import lines are at most this many characters; a longer file line goes on
// as the next import line.
constexpr size_t IMPORT_LINE_MAX = 256;

// The file's characters in code page 437. A file that is valid UTF-8 and
// holds non-ASCII characters is decoded (characters code page 437 lacks
// become blanks); any other file is taken byte for byte. `cut` says the
// bytes are only the start of a longer file, so a sequence cut at the end
// does not make the file invalid UTF-8.
std::string import_decode(const std::vector<uint8_t>& bytes, bool cut = false);

// Splits decoded text into import lines: each line ends after a line feed or
// at IMPORT_LINE_MAX characters, then loses the CRs and LFs at its end.
std::vector<std::string> import_split_lines(const std::string& text);

// Places lines into the form (the target's cells, from its first line and
// column on, no further than its last line and column): line i at target line first_line + i, its k-th
// character at column first_column + k. A protected cell keeps its character
// (the file's is dropped); any other cell takes the character with codes 0
// to 31 made blanks, and its flags are cleared. Cells past a line's end stay
// as they are. Returns the number of form lines written to.
int import_place(Form& form, const std::vector<std::string>& lines, const BlockRect& target);

}  // namespace qlwn
