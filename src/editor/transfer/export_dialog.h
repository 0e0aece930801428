// The "Write Form to ASCII File" dialog and the export it starts.
#pragma once

namespace qlwn {
struct Program;

// Asks the export questions and, when the user ends with Enter on a file
// name, writes the export while the dialog is still shown.
void export_dialog(Program& p);

}  // namespace qlwn
