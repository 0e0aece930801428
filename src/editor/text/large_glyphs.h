// The 8 x 8 glyphs of code page 437 for drawing large characters.
#pragma once

#include <array>
#include <cstdint>

namespace qlwn {

using Glyph8x8 = std::array<uint8_t, 8>;

const Glyph8x8& large_glyph(uint8_t ch);

}  // namespace qlwn
