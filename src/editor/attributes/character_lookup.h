// The character lookup: a full-screen table of the printable characters in
// which the user moves a box and picks one.
#pragma once

#include <string>

namespace qlwn {

struct Program;

// Shows the table under `title`, starting on the character picked last time.
// Returns the chosen character (33 to 255), which is remembered, or Escape (27).
int character_lookup(Program& p, const std::string& title);

}  // namespace qlwn
