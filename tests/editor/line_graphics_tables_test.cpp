// The constant tables of line graphics: the arms of the box characters, the
// junction table built on them, the walkaround's turn table and the palette
// sets.
#include <gtest/gtest.h>

#include <set>

#include "editor/graphics/box_junctions.h"
#include "editor/graphics/line_palette_sets.h"
#include "editor/graphics/walk_around.h"
#include "support/form_cells.h"

namespace qlwn {
namespace {

using test::to_cp437;

uint8_t ch(const char* utf8) { return static_cast<uint8_t>(to_cp437(utf8).at(0)); }

TEST(JunctionTable, GivesTheTellingEntries) {
  struct Case {
    int mask;
    int expected;
  };
  const Case cases[] = {{0, 32},    {3, 201},   {15, 206},  {16, 179},  {18, 213}, {48, 218},
                        {128, 196}, {133, 182}, {192, 217}, {240, 197}, {20, 32}};
  for (const Case& c : cases) EXPECT_EQ(junction_table()[c.mask], c.expected) << "mask " << c.mask;
}

// The table is the inverse of the arm table, plus straight lines for single
// arms; every other mask is a blank.
TEST(JunctionTable, IsTheInverseOfTheArmTable) {
  std::array<uint8_t, 256> derived;
  derived.fill(' ');
  for (int c = FIRST_BOX_CHAR; c <= LAST_BOX_CHAR; ++c) {
    uint8_t arms = box_arms(static_cast<uint8_t>(c));
    EXPECT_EQ(derived[arms], ' ') << "two characters with the arms of " << c;
    derived[arms] = static_cast<uint8_t>(c);
  }
  derived[Arm::SingleLeft] = derived[Arm::SingleRight] = 196;
  derived[Arm::SingleUp] = derived[Arm::SingleDown] = 179;
  derived[Arm::DoubleLeft] = derived[Arm::DoubleRight] = 205;
  derived[Arm::DoubleUp] = derived[Arm::DoubleDown] = 186;
  for (int mask = 0; mask < 256; ++mask) EXPECT_EQ(junction_table()[mask], derived[mask]) << "mask " << mask;
}

// Glyph shapes spot-checked against their pictures: a character's arms are
// the lines that leave its cell.
TEST(BoxArms, FollowTheGlyphShapes) {
  using namespace Arm;
  struct Case {
    const char* glyph;
    uint8_t arms;
  };
  const Case cases[] = {
      {"│", SingleUp | SingleDown},
      {"╡", DoubleLeft | SingleUp | SingleDown},
      {"╖", SingleLeft | DoubleDown},
      {"╛", DoubleLeft | SingleUp},
      {"┼", SingleLeft | SingleUp | SingleRight | SingleDown},
      {"╞", SingleUp | DoubleRight | SingleDown},
      {"╬", DoubleLeft | DoubleUp | DoubleRight | DoubleDown},
      {"╨", SingleLeft | DoubleUp | SingleRight},
      {"╓", SingleRight | DoubleDown},
      {"╪", DoubleLeft | SingleUp | DoubleRight | SingleDown},
      {"A", 0},
      {"░", 0},
      {"▌", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(box_arms(ch(c.glyph)), c.arms) << c.glyph;
}

TEST(JunctionChar, JoinsBoxCharactersAndLeavesEverythingElse) {
  struct Case {
    const char* left;
    const char* up;
    const char* right;
    const char* down;
    const char* current;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {"─", "│", "─", "│", "│", "┼"},  // a line drawn through another
      {" ", "│", "─", "│", "│", "├"},  // a line that stops beside a vertical one
      {"─", "│", " ", "│", "│", "┤"},
      {" ", "│", " ", "│", "│", "│"},  // a straight line stays
      {"═", " ", "═", "║", "═", "╦"},
      {"─", "║", " ", " ", "─", "╜"},
      {"─", "│", "─", "│", "A", "A"},  // text is never touched
      {"─", "│", "─", "│", " ", " "},
      {"─", "│", "─", "│", "▒", "▒"},
      {" ", "║", " ", "│", "│", "│"},  // double up, single down: no character
      {"A", "B", "C", "D", "┼", "┼"},  // no arms at all: no character
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(junction_char(ch(c.left), ch(c.up), ch(c.right), ch(c.down), ch(c.current)), ch(c.expected))
        << c.left << c.up << c.right << c.down << " at " << c.current;
}

TEST(WalkTurnTable, TurnsEachPairOfDirections) {
  // previous direction by rows, new direction by columns: left, up, right, down
  const int expected[4][4] = {
      {SLOT_HORIZONTAL, SLOT_BOTTOM_LEFT, SLOT_HORIZONTAL, SLOT_TOP_LEFT},
      {SLOT_TOP_RIGHT, SLOT_VERTICAL, SLOT_TOP_LEFT, SLOT_VERTICAL},
      {SLOT_HORIZONTAL, SLOT_BOTTOM_RIGHT, SLOT_HORIZONTAL, SLOT_TOP_RIGHT},
      {SLOT_BOTTOM_RIGHT, SLOT_VERTICAL, SLOT_BOTTOM_LEFT, SLOT_VERTICAL},
  };
  for (int prev = WALK_LEFT; prev <= WALK_DOWN; ++prev)
    for (int dir = WALK_LEFT; dir <= WALK_DOWN; ++dir)
      EXPECT_EQ(walk_turn_slot(prev, dir), expected[prev - 1][dir - 1]) << prev << " to " << dir;
  EXPECT_EQ(walk_turn_slot(WALK_NONE, WALK_RIGHT), -1);
  EXPECT_EQ(walk_turn_slot(WALK_RIGHT, WALK_NONE), -1);
}

TEST(PaletteSets, HoldTheirCharactersSlotBySlot) {
  const char* sets[PALETTE_SET_COUNT] = {
      "┌┐└┘─│├┤┬┴┼ ░▒▓█▌▐▀▄",
      "╒╕╘╛═│╞╡╤╧╪ αßΓπΣσµτ",
      "╓╖╙╜─║╟╢╥╨╫ ΦΘΩδ∞φε ",
      "╔╗╚╝═║╠╣╦╩╬         ",
  };
  for (int n = 1; n <= PALETTE_SET_COUNT; ++n) {
    const LinePalette& set = palette_set(n);
    EXPECT_EQ(palette_text(set), to_cp437(sets[n - 1])) << "set " << n;
    EXPECT_EQ(set[20], 0) << "set " << n;
  }
  EXPECT_EQ(palette_set(1), DEFAULT_LINE_PALETTE);
}

}  // namespace
}  // namespace qlwn
