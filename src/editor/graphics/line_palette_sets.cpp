#include "editor/graphics/line_palette_sets.h"

namespace qlwn {

namespace {

// Code page 437 characters of each set, slot by slot: four corners
// (top-left, top-right, bottom-left, bottom-right), horizontal, vertical,
// the four tees (right, left, down, up), the cross, a blank, then extras.
constexpr LinePalette PALETTE_SETS[PALETTE_SET_COUNT] = {
    // 1: single lines; extras are the shades and half blocks.
    DEFAULT_LINE_PALETTE,
    // 2: double horizontal, single vertical; extras α ß Γ π Σ σ µ τ.
    {213, 184, 212, 190, 205, 179, 198, 181, 209, 207, 216, 32, 224, 225, 226, 227, 228, 229, 230, 231, 0},
    // 3: single horizontal, double vertical; extras Φ Θ Ω δ ∞ φ ε and a blank.
    {214, 183, 211, 189, 196, 186, 199, 182, 210, 208, 215, 32, 232, 233, 234, 235, 236, 237, 238, 32, 0},
    // 4: double lines; no extras.
    {201, 187, 200, 188, 205, 186, 204, 185, 203, 202, 206, 32, 32, 32, 32, 32, 32, 32, 32, 32, 0},
};

}  // namespace

const LinePalette& palette_set(int number) {
  if (number < 1 || number > PALETTE_SET_COUNT) number = 1;
  return PALETTE_SETS[number - 1];
}

std::string palette_text(const LinePalette& palette) {
  std::string s;
  for (uint8_t ch : palette) {
    if (ch == 0) break;
    s += static_cast<char>(ch);
  }
  return s;
}

}  // namespace qlwn
