/*
 * Applies the active colours and sound setting, and upper-cases keys.
 */
#include "screen/ui.h"

#include "platform/ascii.h"

namespace qlwn {

int colour_attr(Ui& ui, ColourRole background, ColourRole foreground) {
  // Background 1 with foreground 14 gives 0x1E; the background keeps only three bits.
  return ((ui.active.color(background) & 7) << 4 | (ui.active.color(foreground) & 15)) & 0xFF;
}

void error_beep(Ui& ui) {
  if (ui.active.sound_on()) ui.screen.platform.bell();
}

int next_key_upper(Ui& ui) { return ascii_upper(ui.keys.next_key()); }

}  // namespace qlwn
