// Dot patterns of the 48 line-graphics characters 176 to 223 for the
// bit-image graphics printers. A glyph has an upper and a lower band, each a
// run of dot columns from the left; in each byte the most significant bit is
// the top dot.
#pragma once

#include <array>
#include <cstdint>

namespace qlwn {

// 6 dot columns per character (Epson 9-pin and LQ 24-pin, types 1, 3, 4).
struct Glyph6 {
  std::array<uint8_t, 6> upper;
  std::array<uint8_t, 6> lower;
};

// 8 dot columns per character (HP ThinkJet in Epson emulation, type 2).
struct Glyph8 {
  std::array<uint8_t, 8> upper;
  std::array<uint8_t, 8> lower;
};

// The glyph of a character; the blank glyph (all zero) for any character
// outside 176 to 223.
const Glyph6& glyph6(uint8_t ch);
const Glyph8& glyph8(uint8_t ch);
// The same for every byte at once, for the band printers' inner loops.
const std::array<Glyph6, 256>& glyphs6();
const std::array<Glyph8, 256>& glyphs8();

}  // namespace qlwn
