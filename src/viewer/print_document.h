// The viewer's print command: the whole document goes to a file, which is
// replaced as a whole, or to a printer sink (LPT1 to LPT4, PRN for LPT1).
#pragma once

#include <string>
#include <string_view>

namespace qlwn::viewer {

// The printer number 1-4 a name stands for ("LPT2", "lpt1:", "PRN"), 0 for
// a file name.
int printer_number(std::string_view name);

// Sends the bytes to printer n: the sink named by QLWN_LPTn (a path opened
// for append, or "|program args" run without a shell with the bytes on its
// standard input), else the file LPTn.PRN in the current directory.
bool send_to_printer(int n, std::string_view bytes);

// Writes the bytes as the new content of the file: a regular file is
// replaced through a temporary file in its directory; an existing device is
// opened and written without creating anything.
bool write_file_replacing(const std::string& name, std::string_view bytes);

// The print command's target: a printer name or a file name. Leading and
// trailing blanks are not part of the name. False when nothing was written.
bool print_document_to(const std::string& name, std::string_view bytes);

}  // namespace qlwn::viewer
