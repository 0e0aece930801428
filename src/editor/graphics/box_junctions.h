// Joining box-drawing characters: the arms of each code page 437 box
// character and the junction table that picks the character whose arms are
// exactly those its neighbours point at a cell.
#pragma once

#include <array>
#include <cstdint>

namespace qlwn {

// Arm bits. A character's own arms and the mask collected at a cell from its
// neighbours use the same bits, so the junction table is the inverse of the
// arm table.
namespace Arm {
constexpr uint8_t SingleLeft = 128;
constexpr uint8_t SingleUp = 64;
constexpr uint8_t SingleRight = 32;
constexpr uint8_t SingleDown = 16;
constexpr uint8_t DoubleLeft = 8;
constexpr uint8_t DoubleUp = 4;
constexpr uint8_t DoubleRight = 2;
constexpr uint8_t DoubleDown = 1;
}  // namespace Arm

constexpr uint8_t FIRST_BOX_CHAR = 179;
constexpr uint8_t LAST_BOX_CHAR = 218;

// Whether a character is one of the box characters 179 to 218.
constexpr bool is_box_char(uint8_t ch) { return ch >= FIRST_BOX_CHAR && ch <= LAST_BOX_CHAR; }

// The arms of a character (0 for anything outside 179 to 218).
uint8_t box_arms(uint8_t ch);

// The arm mask at a cell from its four neighbours: the left neighbour's right
// arm, the upper one's down arm, the right one's left arm, the lower one's up
// arm.
uint8_t arm_mask(uint8_t left, uint8_t up, uint8_t right, uint8_t down);

// The junction table: for each arm mask the character with exactly those
// arms, a straight line for a single arm, a blank (32) where code page 437
// has no such character.
const std::array<uint8_t, 256>& junction_table();

// The character a box character at a cell should become to join its
// neighbours; anything outside 179 to 218, or a mask without a character,
// keeps `current`.
uint8_t junction_char(uint8_t left, uint8_t up, uint8_t right, uint8_t down, uint8_t current);

}  // namespace qlwn
