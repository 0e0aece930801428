#pragma once

namespace qlwn {
struct Program;
struct Configuration;

// Puts every installable setting of the active configuration to its default
// (colours by the kind of display) and copies it into the install copy.
void set_default_configuration(Program& p);
// The defaults alone, for a display that is or is not in colour.
void fill_default_configuration(Configuration& c, bool colour_display);
}  // namespace qlwn
