// Writing an export file so that a failed export never damages the file that
// was there: an overwrite replaces the file atomically, an append that fails
// is cut back to the old length.
#pragma once

#include <string>

namespace qlwn {

enum class ExportFileStatus {
  Written,
  OpenFailed,   // cannot be created or opened, not a regular file, or the form's own file
  WriteFailed,  // a write, the sync or the close failed; the old file is as it was
};

// Whether something of this name exists (decided by stat, so an existing
// file that cannot be read still counts).
bool export_target_exists(const std::string& path);

// Writes `bytes` to `path`, appending or replacing. `form_path`, when not
// empty, is the form's own file, which is never written to.
ExportFileStatus export_file_write(const std::string& path, const std::string& bytes, bool append,
                                   const std::string& form_path);

}  // namespace qlwn
