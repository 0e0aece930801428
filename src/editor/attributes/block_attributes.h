// Adding and erasing attributes, fonts, a chosen character and field markers
// over a rectangle of cells: the cell logic of Ctrl+A and Ctrl+E.
#pragma once

#include <string>

#include "editor/blocks/block_rect.h"
#include "forms/form_model.h"

namespace qlwn {

// The letters the block commands take: U underline, B bold, 1 to 4 the user
// attributes, P a chosen character, F a font, ~ field markers.
constexpr const char* ATTRIBUTE_LETTERS = "uUbB1234pPfF~";

// Whether the letters hold this letter in either case.
bool has_attribute_letter(const std::string& letters, char letter);

// What the letters P and F work with; a letter without its choice does nothing.
struct AttributeChoices {
  int character = -1;        // P: the fill (add) or erased (erase) character, -1 none
  int font = 0;              // F on add: font 1 to 9, 0 none
  bool erase_fonts = false;  // F on erase: confirmed
};

// Applies each letter in turn to every unprotected cell of the block. Bold,
// underline, the user attributes and fonts go only to characters below 128;
// P fills blanks with the chosen character (one of 128 or above clears the
// cell's flags); ~ turns blanks into field markers.
void add_block_attributes(Form& f, const BlockRect& block, const std::string& letters, const AttributeChoices& c);

// Applies each letter in turn to every unprotected cell of the block: bold,
// underline and the user attributes are cleared whatever the character; P
// blanks the chosen character; F clears the font when confirmed; ~ blanks
// field markers.
void erase_block_attributes(Form& f, const BlockRect& block, const std::string& letters, const AttributeChoices& c);

}  // namespace qlwn
