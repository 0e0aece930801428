// The Install Printer menu: choosing a predefined printer type, editing the
// command sequences, naming the printer and the user attributes, viewing the
// sequences and choosing the port. Everything changes the install copy of
// the configuration only.
#pragma once

namespace qlwn {

struct Program;

void install_printer_menu(Program& p);
// The type chooser: the chosen type character, or 0.
char choose_printer_type(Program& p);
void change_names(Program& p);

}  // namespace qlwn
