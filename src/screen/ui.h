// What the window, dialog and menu library needs of the program: the screen
// (with its help context), a source of keys, the active colours and sound
// setting, and the abandon flag. The program is a Ui, so code holding the
// program passes it where a Ui is asked for.
#pragma once

#include "screen/key_input.h"
#include "screen/screen.h"
#include "settings/configuration.h"

namespace qlwn {

struct Ui {
  // `keys` and `active` are only kept, not used, here: the program passes
  // members it has not built yet.
  Ui(Platform& platform, KeyInput& keys, const Configuration& active) : screen(platform), keys(keys), active(active) {}
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  Screen screen;
  KeyInput& keys;
  const Configuration& active;  // colours and sound

  // Set when Escape ends a line input; flows clear it and test it.
  bool abandon = false;
};

// The attribute of a pair of colour roles in the active colours.
int colour_attr(Ui& ui, ColourRole background, ColourRole foreground);

// A short tone for an invalid key, when the sound option is on.
void error_beep(Ui& ui);

// The next key, with a-z changed to A-Z.
int next_key_upper(Ui& ui);

}  // namespace qlwn
