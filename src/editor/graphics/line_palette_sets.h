// The four built-in line palette sets and the roles of the palette slots
// that the drawing commands rely on.
#pragma once

#include <string>

#include "forms/form_model.h"

namespace qlwn {

// Slots 0 to 10 of a line palette have fixed roles; 11 to 19 are extra
// characters only the typing keys use.
enum PaletteSlot : int {
  SLOT_TOP_LEFT = 0,
  SLOT_TOP_RIGHT = 1,
  SLOT_BOTTOM_LEFT = 2,
  SLOT_BOTTOM_RIGHT = 3,
  SLOT_HORIZONTAL = 4,
  SLOT_VERTICAL = 5,
  SLOT_TEE_RIGHT = 6,  // opening right: the left edge of a grid
  SLOT_TEE_LEFT = 7,   // opening left: the right edge of a grid
  SLOT_TEE_DOWN = 8,   // opening down: the top edge of a grid
  SLOT_TEE_UP = 9,     // opening up: the bottom edge of a grid
  SLOT_CROSS = 10,
};

constexpr int PALETTE_SET_COUNT = 4;

// Palette set 1 to 4 (any other number gives set 1).
const LinePalette& palette_set(int number);

// The palette as text: its characters up to the terminating zero.
std::string palette_text(const LinePalette& palette);

}  // namespace qlwn
