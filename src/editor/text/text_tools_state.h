// What the text utilities keep for the whole run: the replacement text and
// the notepad. (The find pattern is the directory search text, shared.)
#pragma once

#include <string>

#include "editor/text/text_edits.h"

namespace qlwn {

struct TextToolsState {
  std::string replacement;  // up to 20 characters typed
  Notepad notepad;
};

}  // namespace qlwn
