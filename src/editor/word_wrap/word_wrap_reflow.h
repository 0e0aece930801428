// Del and Backspace in a word-wrap block: the cell under the cursor is
// removed and the words of the lines below are pulled up into the room,
// one space between words, until a separator line, the block's last line,
// or a waiting key (the rest of the paragraph keeps its layout until the
// next deletion).
#pragma once

#include <functional>

#include "editor/word_wrap/word_wrap_session.h"
#include "forms/form_model.h"

namespace qlwn {

// Answers whether a key is waiting; reflow stops when it says yes.
using KeyWaiting = std::function<bool()>;

void reflow_after_delete(Form& f, WordWrapSession& s, const KeyWaiting& key_waiting);

}  // namespace qlwn
