/*
 * Packs two configured colours into one attribute byte and beeps if sound is on.
 */
#include "shell/program.h"

namespace qlwn {

int colour_attr(Program& p, ColourRole background, ColourRole foreground) {
  // Background 1 with foreground 15 gives 0x1F.
  return ((p.config.color(background) & 7) << 4 | (p.config.color(foreground) & 15)) & 0xFF;
}

void error_beep(Program& p) {
  if (p.config.sound_on()) p.platform.bell();
}

}  // namespace qlwn
