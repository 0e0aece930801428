/*
 * Resets the macro state before queuing the start-up macro, because a reset afterwards would
 * discard the queued keys.
 */
#include "macros/macro_autostart.h"

#include "macros/key_reader.h"
#include "macros/macro_file.h"
#include "platform/file_io.h"
#include "shell/program.h"

namespace qlwn {

void macro_autostart(Program& p) {
  macro_state_reset(p.macros);
  // Existence is tested first because macro_find reports an unreadable file with a beep and a
  // message box.
  if (regular_file_exists(p.macro_file_name) && macro_find(p, AUTOSTART_MACRO_KEY)) macro_play(p, AUTOSTART_MACRO_KEY);
}

}  // namespace qlwn
