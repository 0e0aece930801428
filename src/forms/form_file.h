// Reading and writing form files with their windows, progress texts and
// error boxes, and the header reading for the directory list.
#pragma once

#include <string>

#include "forms/form_file_codec.h"

namespace qlwn {

struct Program;

// Files larger than this are not form files.
constexpr size_t FORM_FILE_MAX_BYTES = 16u << 20;
// The header records of a form file fit in this many bytes.
constexpr size_t FORM_INFO_MAX_BYTES = 4096;

// Reads the form file `path` into the form in memory (reset first; the
// caller has set type and file_name and blanked the planes). Returns
// FORM_READ_OK, FORM_READ_ERROR (cannot be read) or FORM_FORMAT_ERROR, and
// shows the error box for a failure.
int form_read(Program& p, const std::string& path);

// Writes the form in memory to `path` in the current layout, through a
// temporary file that replaces the old one only when all of it is written.
// Returns 0, or 1 after showing the disk error (the old file is kept).
int form_write(Program& p, const std::string& path);

// The header of the form file `path` for the directory list; a file that
// cannot be read leaves the defaults. Bytes in the wrong place are reported
// in the current window.
void form_read_info(Program& p, const std::string& path, FormInfo& info);

}  // namespace qlwn
