// Where the window, dialog and menu library reads its keys. The program's
// key reader (queue, macros, global keys) implements it; a test of the
// library alone gives it keys of its own.
#pragma once

namespace qlwn {

class KeyInput {
 public:
  // Waits for and returns the next key code.
  virtual int next_key() = 0;
  // Whether a key can be read without waiting.
  virtual bool key_waiting() = 0;
  // Whether the key just read came from a paste, and ending that paste (its
  // remaining keys are dropped with one beep). Sources without pastes keep
  // the defaults.
  virtual bool last_key_pasted() { return false; }
  virtual void end_paste() {}

 protected:
  ~KeyInput() = default;
};

}  // namespace qlwn
