#include "editor/attributes/block_attributes.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/form_cells.h"

namespace qlwn {
namespace {

using test::cells_text;
using test::put_text;

// One line of the form holding the block (columns 0 to 5), with a protected
// cell after it that no command may touch.
struct BlockLine {
  const char* text;
  uint8_t flags[6];
};

struct Case {
  const char* name;
  BlockLine before;
  const char* letters;
  AttributeChoices choices;
  BlockLine after;
};

constexpr uint8_t B = CellFlags::Bold;
constexpr uint8_t U = CellFlags::Underline;
constexpr uint8_t P = CellFlags::Protected;
constexpr uint8_t A1 = CellFlags::Attr1, A2 = CellFlags::Attr2, A3 = CellFlags::Attr3, A4 = CellFlags::Attr4;
constexpr uint8_t FONT8 = A1 | A3 | A4;  // 0x85

void run(const Case& c, void (*command)(Form&, const BlockRect&, const std::string&, const AttributeChoices&)) {
  auto f = std::make_unique<Form>();
  for (int column = 0; column < 6; ++column) {
    put_text(*f, 2, column, std::string(1, c.before.text[column]), c.before.flags[column]);
    put_text(*f, 3, column, "q", CellFlags::Protected);  // outside the block
  }
  put_text(*f, 2, 6, " ", P);
  command(*f, BlockRect{2, 1, 2, 6}, c.letters, c.choices);
  for (int column = 0; column < 6; ++column) {
    EXPECT_EQ(f->cell(2, column).ch, static_cast<uint8_t>(c.after.text[column])) << c.name << " column " << column;
    EXPECT_EQ(f->flag(2, column), c.after.flags[column]) << c.name << " column " << column;
  }
  EXPECT_EQ(cells_text(*f, 2, 6, 1), " ") << c.name;
  EXPECT_EQ(f->flag(2, 6), P) << c.name;
  EXPECT_EQ(cells_text(*f, 3, 0, 6), "qqqqqq") << c.name;
}

// The block covers columns 1 to 6 of line 2; column 0 lies outside it and
// column 6 is protected. "\xC4" is a horizontal line, "\xE0" alpha.
TEST(AddBlockAttributes, EachLetterAndItsRefusals) {
  // clang-format off
  const Case cases[] = {
      {"bold skips line graphics", {"xab\xC4 c", {0, 0, U, 0, 0, 0}}, "B", {},
       {"xab\xC4 c", {0, B, U | B, 0, B, B}}},
      {"underline skips the printer command characters", {"xa\xE0" "bcd", {}}, "u", {},
       {"xa\xE0" "bcd", {0, U, 0, U, U, U}}},
      {"user attributes 1 to 4 together", {"xab\xDB  ", {}}, "1234", {},
       {"xab\xDB  ", {0, A1 | A2 | A3 | A4, A1 | A2 | A3 | A4, 0, A1 | A2 | A3 | A4, A1 | A2 | A3 | A4}}},
      {"font 8 replaces the font bits and keeps bold", {"xabcde", {0, A2, A2 | B, 0, 0, 0}}, "F", {.font = 8},
       {"xabcde", {0, FONT8, FONT8 | B, FONT8, FONT8, FONT8}}},
      {"font without a chosen font", {"xabcde", {0, A2, 0, 0, 0, 0}}, "f", {}, {"xabcde", {0, A2, 0, 0, 0, 0}}},
      {"a full block fills blanks and clears their flags", {"x  a  ", {0, B, U, B, 0, 0}}, "P", {.character = 219},
       {"x\xDB\xDB" "a\xDB\xDB", {0, 0, 0, B, 0, 0}}},
      {"a letter fills blanks and keeps their flags", {"x  a  ", {0, B, U, B, 0, 0}}, "p", {.character = 'x'},
       {"x" "xxaxx", {0, B, U, B, 0, 0}}},
      {"fill without a chosen character", {"x  a  ", {}}, "P", {}, {"x  a  ", {}}},
      {"field markers on blanks", {"xa  \xC4 ", {}}, "~", {}, {"xa~~\xC4~", {}}},
      {"letters apply in turn: fill then bold", {"x  a  ", {}}, "pB", {.character = 'y'},
       {"xyyayy", {0, B, B, B, B, B}}},
      {"letters apply in turn: the graphic fill takes no bold", {"x  a  ", {}}, "pB", {.character = 0xB1},
       {"x\xB1\xB1" "a\xB1\xB1", {0, 0, 0, B, 0, 0}}},
  };
  // clang-format on
  for (const Case& c : cases) run(c, add_block_attributes);
}

TEST(EraseBlockAttributes, EachLetter) {
  // clang-format off
  const Case cases[] = {
      {"user attribute 4 on every cell, graphics included", {"xa\xC4\xE0  ", {A4, A4, A4 | B, A4, A1 | A4, 0}}, "4",
       {}, {"xa\xC4\xE0  ", {A4, 0, B, 0, A1, 0}}},
      {"bold and underline", {"xabcde", {B | U, B | U, B, U, A2 | B, 0}}, "bU", {},
       {"xabcde", {B | U, 0, 0, 0, A2, 0}}},
      {"fonts only when confirmed", {"xabcde", {FONT8, FONT8 | B, A2, 0, 0, 0}}, "F", {.erase_fonts = true},
       {"xabcde", {FONT8, B, 0, 0, 0, 0}}},
      {"fonts stay unconfirmed", {"xabcde", {FONT8, FONT8 | B, A2, 0, 0, 0}}, "F", {},
       {"xabcde", {FONT8, FONT8 | B, A2, 0, 0, 0}}},
      {"the chosen character becomes a blank", {"\xDB\xDB" "a\xDB" "b\xDB", {0, 0, B, 0, 0, 0}}, "P",
       {.character = 219}, {"\xDB a b ", {0, 0, B, 0, 0, 0}}},
      {"field markers", {"~~a~ ~", {}}, "~", {}, {"~ a   ", {}}},
  };
  // clang-format on
  for (const Case& c : cases) run(c, erase_block_attributes);
}

TEST(BlockAttributes, AddingAndErasingMarkersLeavesTheBlockAsItWas) {
  auto f = std::make_unique<Form>();
  put_text(*f, 0, 0, "ab  c   d");
  BlockRect block{0, 0, 0, 8};
  add_block_attributes(*f, block, "~", {});
  EXPECT_EQ(cells_text(*f, 0, 0, 9), "ab~~c~~~d");
  erase_block_attributes(*f, block, "~", {});
  EXPECT_EQ(cells_text(*f, 0, 0, 9), "ab  c   d");
}

TEST(BlockAttributes, ABlockReachingPastThePlanesIsCut) {
  auto f = std::make_unique<Form>();
  add_block_attributes(
      *f, BlockRect{FORM_MAX_LINES - 1, FORM_MAX_COLUMNS - 2, FORM_MAX_LINES + 5, FORM_MAX_COLUMNS + 5}, "B~", {});
  EXPECT_EQ(f->cell(FORM_MAX_LINES - 1, FORM_MAX_COLUMNS - 1).ch, '~');
  EXPECT_EQ(f->flag(FORM_MAX_LINES - 1, FORM_MAX_COLUMNS - 2), B);
}

TEST(BlockAttributes, LettersMatchInEitherCase) {
  EXPECT_TRUE(has_attribute_letter("ub~p", 'P'));
  EXPECT_TRUE(has_attribute_letter("UBF", 'f'));
  EXPECT_FALSE(has_attribute_letter("UB1234~", 'P'));
}

}  // namespace
}  // namespace qlwn
