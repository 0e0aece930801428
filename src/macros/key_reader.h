// The single door for keys: every menu, dialog, list and the editor reads
// its keys here, so that the key queue, macros and the global keys (F1,
// Alt+=, Ctrl+X, Ctrl+Q, Shift+F1..F10, Ctrl+O) reach every screen.
#pragma once

#ifdef QLWN_SCREEN_LIBRARY
#error "the window, dialog and menu library reads keys only through KeyInput"
#endif

#include "screen/key_input.h"

namespace qlwn {
struct Program;
struct MacroState;

// Waits for and returns the next key code. Never returns the global keys.
int key_get(Program& p);
// As key_get, with a-z changed to A-Z.
int key_get_upper(Program& p);
// Whether a key can be read without waiting. While a macro plays only a key
// at the keyboard counts, so long operations are not stopped by macro keys.
bool key_available(Program& p);

// Whether the key key_get returned last came from a bracketed paste.
bool key_last_pasted(const Program& p);
// Ends the paste being read: its remaining keys are dropped, with one beep
// when there are any.
void key_end_paste(Program& p);

// Puts the keys of the current macro record in front of the queue.
void macro_play(Program& p, int key);
// Clears the queue and the macro state, as at start-up and on Ctrl+Q.
void macro_state_reset(MacroState& m);

// The key reader as the window library's key input.
class MacroKeyReader final : public KeyInput {
 public:
  explicit MacroKeyReader(Program& p) : p_(p) {}
  int next_key() override { return key_get(p_); }
  bool key_waiting() override { return key_available(p_); }
  bool last_key_pasted() override { return key_last_pasted(p_); }
  void end_paste() override { key_end_paste(p_); }

 private:
  Program& p_;
};
}  // namespace qlwn
