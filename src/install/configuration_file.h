// The configuration file in the program: the silent load at start-up, the
// Load&Use and Retain dialogs, and making a loaded configuration active.
#pragma once

#include <string>

#include "settings/configuration_codec.h"

namespace qlwn {

struct Program;

// The load and save operations with their dialogs (ask = false: no dialog and
// no message, as at start-up).
void load_configuration(Program& p, bool ask);
void save_configuration(Program& p);

// Reads a configuration file into the install copy and, when it is valid,
// makes it active; otherwise the install copy is put back to the active one.
// Returns read_configuration_file's code.
int load_configuration_file(Program& p, const std::string& name);

// What follows a successful load or save: the install copy becomes active,
// and the settings kept outside the record take its values.
void activate_install_configuration(Program& p);
// Puts the active colours on everything already made: the clear colour, the
// form in memory's cells and the background window, then the whole screen.
void apply_active_colours(Program& p);

}  // namespace qlwn
