// Ctrl+A "Add Attributes to Marked Block" and Ctrl+E "Erase Attributes from
// Marked Block": ask for the letters (and the character or font they need)
// and apply them to the marked block.
#pragma once

namespace qlwn {

struct Program;

// Both return whether the form changed.
bool add_attributes(Program& p);
bool erase_attributes(Program& p);

}  // namespace qlwn
