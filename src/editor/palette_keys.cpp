/*
 * Maps two groups of ten function keys onto one 20-entry palette.
 */
#include "editor/palette_keys.h"

#include "forms/form_model.h"
#include "platform/key_codes.h"
#include "shell/program.h"

namespace qlwn {

int palette_character(const Program& p, int key) {
  for (int n = 1; n <= 10; ++n) {
    if (key == keys::alt_fkey(n)) return p.form.palette[n - 1];
    // Ctrl+F1 reads index 10, Ctrl+F10 index 19.
    if (key == keys::ctrl_fkey(n)) return p.form.palette[10 + n - 1];
  }
  return -1;
}

}  // namespace qlwn
