// What export and import remember for the whole run: the export dialog's
// answers and the last import file name.
#pragma once

#include <string>

#include "editor/transfer/export_format.h"

namespace qlwn {

struct TransferState {
  ExportOptions export_options;
  std::string text_import_name;  // up to 50 characters typed
};

}  // namespace qlwn
