#include "editor/graphics/box_junctions.h"

namespace qlwn {

namespace {

using namespace Arm;

// The arms of the code page 437 box characters 179 to 218, read off their
// glyph shapes (each of left, up, right and down is absent, a single or a
// double line). Reviewed against the Unicode names of the box-drawing code
// points the characters map to ("DOWN SINGLE AND LEFT DOUBLE" for 184, ...).
constexpr uint8_t BOX_ARMS[LAST_BOX_CHAR - FIRST_BOX_CHAR + 1] = {
    SingleUp | SingleDown,                             // 179 │
    SingleLeft | SingleUp | SingleDown,                // 180 ┤
    DoubleLeft | SingleUp | SingleDown,                // 181 ╡
    SingleLeft | DoubleUp | DoubleDown,                // 182 ╢
    SingleLeft | DoubleDown,                           // 183 ╖
    DoubleLeft | SingleDown,                           // 184 ╕
    DoubleLeft | DoubleUp | DoubleDown,                // 185 ╣
    DoubleUp | DoubleDown,                             // 186 ║
    DoubleLeft | DoubleDown,                           // 187 ╗
    DoubleLeft | DoubleUp,                             // 188 ╝
    SingleLeft | DoubleUp,                             // 189 ╜
    DoubleLeft | SingleUp,                             // 190 ╛
    SingleLeft | SingleDown,                           // 191 ┐
    SingleUp | SingleRight,                            // 192 └
    SingleLeft | SingleUp | SingleRight,               // 193 ┴
    SingleLeft | SingleRight | SingleDown,             // 194 ┬
    SingleUp | SingleRight | SingleDown,               // 195 ├
    SingleLeft | SingleRight,                          // 196 ─
    SingleLeft | SingleUp | SingleRight | SingleDown,  // 197 ┼
    SingleUp | DoubleRight | SingleDown,               // 198 ╞
    DoubleUp | SingleRight | DoubleDown,               // 199 ╟
    DoubleUp | DoubleRight,                            // 200 ╚
    DoubleRight | DoubleDown,                          // 201 ╔
    DoubleLeft | DoubleUp | DoubleRight,               // 202 ╩
    DoubleLeft | DoubleRight | DoubleDown,             // 203 ╦
    DoubleUp | DoubleRight | DoubleDown,               // 204 ╠
    DoubleLeft | DoubleRight,                          // 205 ═
    DoubleLeft | DoubleUp | DoubleRight | DoubleDown,  // 206 ╬
    DoubleLeft | SingleUp | DoubleRight,               // 207 ╧
    SingleLeft | DoubleUp | SingleRight,               // 208 ╨
    DoubleLeft | DoubleRight | SingleDown,             // 209 ╤
    SingleLeft | SingleRight | DoubleDown,             // 210 ╥
    DoubleUp | SingleRight,                            // 211 ╙
    SingleUp | DoubleRight,                            // 212 ╘
    DoubleRight | SingleDown,                          // 213 ╒
    SingleRight | DoubleDown,                          // 214 ╓
    SingleLeft | DoubleUp | SingleRight | DoubleDown,  // 215 ╫
    DoubleLeft | SingleUp | DoubleRight | SingleDown,  // 216 ╪
    SingleLeft | SingleUp,                             // 217 ┘
    SingleRight | SingleDown,                          // 218 ┌
};

// The junction table, indexed by the arm mask (row n holds masks 16n to
// 16n + 15). Each box character stands at the mask of its own arms; a mask
// of one arm gives the straight line of that style (─ ═ │ ║); every other
// entry is a blank: code page 437 has no character for it (mixed single and
// double on one axis that no glyph joins, or two arms on one side).
constexpr std::array<uint8_t, 256> JUNCTIONS = {
    32,  186, 205, 201, 186, 186, 200, 204, 205, 187, 205, 203, 188, 185, 202, 206,  //   0- 15
    179, 32,  213, 32,  32,  32,  32,  32,  184, 32,  209, 32,  32,  32,  32,  32,   //  16- 31
    196, 214, 32,  32,  211, 199, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   //  32- 47
    218, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   //  48- 63
    179, 32,  212, 32,  32,  32,  32,  32,  190, 32,  207, 32,  32,  32,  32,  32,   //  64- 79
    179, 32,  198, 32,  32,  32,  32,  32,  181, 32,  216, 32,  32,  32,  32,  32,   //  80- 95
    192, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   //  96-111
    195, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 112-127
    196, 183, 32,  32,  189, 182, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 128-143
    191, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 144-159
    196, 210, 32,  32,  208, 215, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 160-175
    194, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 176-191
    217, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 192-207
    180, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 208-223
    193, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 224-239
    197, 32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,   // 240-255
};

}  // namespace

uint8_t box_arms(uint8_t ch) { return is_box_char(ch) ? BOX_ARMS[ch - FIRST_BOX_CHAR] : 0; }

uint8_t arm_mask(uint8_t left, uint8_t up, uint8_t right, uint8_t down) {
  uint8_t mask = 0;
  uint8_t l = box_arms(left), u = box_arms(up), r = box_arms(right), d = box_arms(down);
  if (l & SingleRight) mask |= SingleLeft;
  if (l & DoubleRight) mask |= DoubleLeft;
  if (u & SingleDown) mask |= SingleUp;
  if (u & DoubleDown) mask |= DoubleUp;
  if (r & SingleLeft) mask |= SingleRight;
  if (r & DoubleLeft) mask |= DoubleRight;
  if (d & SingleUp) mask |= SingleDown;
  if (d & DoubleUp) mask |= DoubleDown;
  return mask;
}

const std::array<uint8_t, 256>& junction_table() { return JUNCTIONS; }

uint8_t junction_char(uint8_t left, uint8_t up, uint8_t right, uint8_t down, uint8_t current) {
  if (!is_box_char(current)) return current;
  uint8_t joined = JUNCTIONS[arm_mask(left, up, right, down)];
  return joined == ' ' ? current : joined;
}

}  // namespace qlwn
