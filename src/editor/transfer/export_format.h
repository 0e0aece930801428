// Turning a form, or a rectangle of it, into the bytes of a text export or a
// field export. Pure: the caller chooses the range and writes the bytes.
#pragma once

#include <string>

#include "editor/blocks/block_rect.h"
#include "forms/form_model.h"

namespace qlwn {

// The answers of the export dialog, kept for the whole run. Each one-letter
// answer is stored in upper case.
struct ExportOptions {
  char block_only = 'N';      // Y: only the marked block, when one is marked
  char field_export = 'N';    // Y: the unprotected areas as fields of one record
  char output_mode = 'G';     // G stored bytes, T draft translation, U UTF-8
  char file_mode = 'O';       // A append, O overwrite
  char warn_overwrite = 'Y';  // ask before overwriting an existing file
  char export_format = '1';   // '1' to '8'
  std::string export_file_name;
};

// Separators, quotes and end marks of the eight export formats.
struct ExportFormat {
  const char* between;   // written between two fields
  bool quoted;           // each field stands in double quotes
  const char* end_mark;  // written after the last cell of any export
};
// The format of '1' to '8'; anything else is format 1.
const ExportFormat& export_format(char digit);

// The whole range of the form, or the marked block when the options ask for
// it and a block is marked.
BlockRect export_range(const Form& form, const ExportOptions& options);

// The bytes of the export of `range` of `form`: text lines ending in CR LF,
// or one record of fields; then the format's end mark.
std::string export_bytes(const Form& form, const BlockRect& range, const ExportOptions& options);

}  // namespace qlwn
