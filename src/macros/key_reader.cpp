#include "macros/key_reader.h"

#include "shell/program.h"

namespace qlwn {

// For now a pass-through to the keyboard.
int key_get(Program& p) { return kbd_read(p.screen); }

int key_get_upper(Program& p) {
  int k = key_get(p);
  return k >= 'a' && k <= 'z' ? k - 32 : k;
}

bool key_available(Program& p) { return kbd_peek(p.screen); }

}  // namespace qlwn
