/*
 * Covers the whole screen and redraws a small box at changing places until a key is available,
 * then takes that key and puts the screen back. The random state is kept in the macro state
 * between runs.
 */
#include "macros/screen_saver.h"

#include "macros/key_reader.h"
#include "screen/dialogs/dialog_window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// A small linear congruential generator; its state lives in the macro state.
uint32_t next_random(uint32_t& seed) {
  seed = seed * 1103515245u + 12345u;
  return (seed >> 16) & 0x7FFF;
}

constexpr Ticks BOX_STAYS_TICKS = 18;  // about one second per position

}  // namespace

void screen_saver(Program& p) {
  ScreenContext saved;
  save_screen_context(p.screen, saved);
  cursor_hide(p.screen);
  MacroState& m = p.macros;
  // Mixing in the clock varies the sequence of positions, which would otherwise follow from the
  // fixed starting seed.
  m.saver_seed ^= static_cast<uint32_t>(clock_ticks(p.screen));
  WindowRecord cover;
  win_create(p.screen, cover, 0, 0, 24, 79, "      ", 0, 0, OPEN_PLAIN);
  win_open(p.screen, cover);
  while (!key_available(p)) {
    // The top is 0 to 20 and the left 0 to 71, so the box, ending 4 rows and 8 columns further on,
    // stays within row 24 and column 79.
    int top = static_cast<int>(next_random(m.saver_seed) % 21);
    int left = static_cast<int>(next_random(m.saver_seed) % 72);
    WindowRecord box;
    win_create(p.screen, box, top, left, top + 4, left + 8, FRAME_DOUBLE, 0x07, 0x07, OPEN_PLAIN);
    win_buf_puts(box, " Press\n  any\n  key");
    win_open(p.screen, box);
    kbd_wait(p.screen, BOX_STAYS_TICKS);
    dialog_window_close(p, box);
  }
  dialog_window_close(p, cover);
  bool was_busy = m.help_busy;
  // Makes F1 an ordinary key here, so that it ends the screen saver instead of opening help.
  m.help_busy = true;
  key_get(p);
  m.help_busy = was_busy;
  restore_screen_context(p.screen, saved);
}

}  // namespace qlwn
