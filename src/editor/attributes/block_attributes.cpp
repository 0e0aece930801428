/*
 * Applies attribute letters to the cells of a rectangle, changing a cell's character, its flags or
 * both. One shared loop does the clipping, skips protected cells and hands each remaining cell the
 * letters in the order typed, so a later letter sees what an earlier one did. Adding with "~P"
 * turns a blank into a field marker that P then leaves alone, while "P~" fills the blank first and
 * leaves ~ nothing to turn.
 */
#include "editor/attributes/block_attributes.h"

#include <algorithm>

namespace qlwn {

namespace {

// The flag bit of a letter that sets or clears one bit, 0 for other letters.
uint8_t letter_bit(char letter) {
  // clang-format off
  switch (letter) {
    case 'u': case 'U': return CellFlags::Underline;
    case 'b': case 'B': return CellFlags::Bold;
    case '1': return CellFlags::Attr1;
    case '2': return CellFlags::Attr2;
    case '3': return CellFlags::Attr3;
    case '4': return CellFlags::Attr4;
    default: return 0;
  }
  // clang-format on
}

// Characters from 128 up (line graphics, printer command characters) take
// no attributes.
bool takes_attributes(uint8_t ch) { return ch < 128; }

// Letters with a flag bit are finished by the early return, so the switch sees only the rest; an
// unknown letter changes nothing.
void add_letter(FormCell& cell, uint8_t& flags, char letter, const AttributeChoices& c) {
  if (uint8_t bit = letter_bit(letter)) {
    if (takes_attributes(cell.ch)) flags |= bit;
    return;
  }
  switch (letter) {
    case 'p':
    case 'P':
      // The range test must precede the cast, which would turn the -1 for no choice into 255.
      if (cell.ch == CHAR_BLANK && c.character >= 0 && c.character <= 255) {
        cell.ch = static_cast<uint8_t>(c.character);
        // Drops bits set by earlier letters too: "BP" with character 196 makes the blank bold,
        // then fills it and clears the flags. The Protected bit can't be lost, as protected cells
        // never get here.
        if (!takes_attributes(cell.ch)) flags = 0;
      }
      break;
    case 'f':
    case 'F':
      // Font 0 means none was chosen, so F then keeps the cell's present font.
      if (takes_attributes(cell.ch) && c.font >= 1 && c.font < FONT_COUNT) flags = flags_with_font(flags, c.font);
      break;
    case '~':
      if (cell.ch == CHAR_BLANK) cell.ch = CHAR_FIELD_MARKER;
      break;
    default: break;
  }
}

void erase_letter(FormCell& cell, uint8_t& flags, char letter, const AttributeChoices& c) {
  if (uint8_t bit = letter_bit(letter)) {
    // There is no test of the character here, unlike when adding, so bits on characters from 128
    // up are cleared too.
    flags &= static_cast<uint8_t>(~bit);
    return;
  }
  switch (letter) {
    case 'p':
    case 'P':
      // Only the character is blanked; the cell's flags stay as they are.
      if (c.character >= 0 && cell.ch == c.character) cell.ch = CHAR_BLANK;
      break;
    case 'f':
    case 'F':
      if (c.erase_fonts) flags = flags_with_font(flags, 0);
      break;
    case '~':
      if (cell.ch == CHAR_FIELD_MARKER) cell.ch = CHAR_BLANK;
      break;
    default: break;
  }
}

// Runs one letter function over the unprotected cells of the block that lie
// in the planes.
template <typename Apply>
void for_each_letter_and_cell(Form& f, const BlockRect& b, const std::string& letters, Apply apply) {
  // Both ends are inclusive, hence the - 1. A block wholly outside the planes ends up with first
  // past last and visits no cell.
  int first_line = std::max(b.first_line, 0), last_line = std::min(b.last_line, FORM_MAX_LINES - 1);
  int first_column = std::max(b.first_column, 0), last_column = std::min(b.last_column, FORM_MAX_COLUMNS - 1);
  for (int line = first_line; line <= last_line; ++line)
    for (int column = first_column; column <= last_column; ++column) {
      // A reference into the form, so what the letter functions do to the flags is stored
      // directly.
      uint8_t& flags = f.flag(line, column);
      if (flags & CellFlags::Protected) continue;
      for (char letter : letters) apply(f.cell(line, column), flags, letter);
    }
}

}  // namespace

bool has_attribute_letter(const std::string& letters, char letter) {
  // Digits and ~ have no case, so lower and upper are then the same character.
  char lower = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
  char upper = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  return letters.find(lower) != std::string::npos || letters.find(upper) != std::string::npos;
}

void add_block_attributes(Form& f, const BlockRect& block, const std::string& letters, const AttributeChoices& c) {
  for_each_letter_and_cell(f, block, letters,
                           [&](FormCell& cell, uint8_t& flags, char letter) { add_letter(cell, flags, letter, c); });
}

// Leaves the block's cells in place: erased characters become blanks and nothing moves up or left.
void erase_block_attributes(Form& f, const BlockRect& block, const std::string& letters, const AttributeChoices& c) {
  for_each_letter_and_cell(f, block, letters,
                           [&](FormCell& cell, uint8_t& flags, char letter) { erase_letter(cell, flags, letter, c); });
}

}  // namespace qlwn
