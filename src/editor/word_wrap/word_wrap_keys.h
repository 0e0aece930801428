// The keys of the word-wrap mode: a table of its own, so that while the mode
// runs only these keys work and every other editor command is refused.
// Characters 32 to 125 are typed (in insert or overwrite mode); a key
// without a row beeps.
#pragma once

#include <span>

#include "editor/word_wrap/word_wrap_reflow.h"
#include "editor/word_wrap/word_wrap_session.h"
#include "forms/form_model.h"

namespace qlwn {

// What one key of the mode handles.
struct WrapKeyContext {
  Form& form;
  WordWrapSession& session;
  const KeyWaiting& key_waiting;
  int key = 0;
  bool leave = false;  // set by Escape and Alt+W
};

// Runs a key; false when the key was refused (the caller beeps).
using WrapKeyRun = bool (*)(WrapKeyContext& k);

struct WordWrapKey {
  int key = 0;
  WrapKeyRun run = nullptr;
};

std::span<const WordWrapKey> word_wrap_keys();
// The row of a key, or nullptr.
const WordWrapKey* word_wrap_key_row(int key);

struct WrapKeyOutcome {
  bool beep = false;
  bool leave = false;
};

// One key of the mode: clears the pending wrap for anything but a character,
// then types, runs the key's row, or refuses.
WrapKeyOutcome word_wrap_key(Form& f, WordWrapSession& s, int key, const KeyWaiting& key_waiting = {});

}  // namespace qlwn
