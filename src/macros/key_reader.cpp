#include "macros/key_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "macros/key_collapsing.h"
#include "macros/macro_file.h"
#include "macros/macro_menu.h"
#include "macros/screen_saver.h"
#include "manual/manual.h"
#include "platform/ascii.h"
#include "platform/key_codes.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"
#include "shell/run_program.h"

namespace qlwn {

namespace {

constexpr int CTRL_O = 15;
constexpr int CTRL_Q = 17;
constexpr int CTRL_X = 24;

bool is_shift_fkey(int k) { return k >= keys::shift_fkey(1) && k <= keys::shift_fkey(10) && (k & 0xFF) == 0; }

// Waits a little for input while the queue is empty, and starts the screen
// saver once the program has been idle for five minutes.
void idle_step(Program& p) {
  MacroState& m = p.macros;
  Ticks now = clock_ticks(p.screen);
  if (!m.idle_armed) {
    m.idle_armed = true;
    m.idle_deadline = now + SCREEN_SAVER_IDLE_TICKS;
  } else if (now > m.idle_deadline) {
    m.idle_armed = false;
    screen_saver(p);
    return;
  }
  Ticks left = m.idle_deadline >= now ? m.idle_deadline - now + 1 : 1;
  kbd_wait(p.screen, std::min<Ticks>(left, 18));
}

// Moves every key waiting at the keyboard into the queue. Returns false when
// Ctrl+Q was among them (the caller starts over).
bool drain_keyboard(Program& p) {
  MacroState& m = p.macros;
  while (kbd_peek(p.screen)) {
    m.idle_armed = false;
    Key k = kbd_read_key(p.screen);
    if (k.code == CTRL_Q) {
      if (!m.recording) macro_state_reset(m);
      kbd_flush(p.screen);
      return false;
    }
    if (m.count < KEY_QUEUE_TYPE_AHEAD) {
      m.queue[m.count] = static_cast<uint16_t>(k.code);
      m.pasted[m.count] = k.pasted;
      m.depth[m.count] = 0;
      ++m.count;
    }
  }
  return true;
}

void stop_recording_and_open_menu(Program& p, int k) {
  MacroState& m = p.macros;
  if (m.recording) {
    if (m.recorded_count >= MACRO_MAX_KEYS && k != keys::ALT_EQUALS) error_beep(p);
    show_recording_stopped(p);
    m.recording = false;
  }
  macro_menu(p);
}

// Whether a macro key read at `depth` would play a macro inside its own
// playback, or nest macros deeper than allowed.
bool plays_itself(const MacroState& m, int key, int depth) {
  if (depth >= MACRO_NESTING_MAX) return true;
  for (int d = 1; d <= depth; ++d)
    if (m.playing[d] == key) return true;
  return false;
}

// Stops a playback that would never end, as Ctrl+Q does, and says why.
void stop_runaway_playback(Program& p) {
  macro_state_reset(p.macros);
  kbd_flush(p.screen);
  error_beep(p);
  message_box(p, 'L', MSG_CENTRED, 1, HelpList{},
              {"Macro Playback Stopped", "", "2", "A macro cannot play itself, nor play macros",
               "more than " + std::to_string(MACRO_NESTING_MAX) + " deep.  Its remaining keys are dropped."});
}

void record_key(Program& p, int k) {
  MacroState& m = p.macros;
  recording_indicator(p);
  m.recorded_keys[m.recorded_count++] = static_cast<uint16_t>(k);
  m.recorded_keys[m.recorded_count] = 0;
}

// Whether a key is the rest of a paste that a one-line field ended; the
// first one dropped beeps.
bool drops_pasted_key(Program& p, bool pasted) {
  MacroState& m = p.macros;
  if (!pasted) m.dropping_paste = false;
  if (!m.dropping_paste) return false;
  if (!m.paste_drop_beeped) error_beep(p);
  m.paste_drop_beeped = true;
  return true;
}

}  // namespace

bool key_last_pasted(const Program& p) { return p.macros.last_pasted; }

void key_end_paste(Program& p) {
  p.macros.dropping_paste = true;
  p.macros.paste_drop_beeped = false;
}

void macro_state_reset(MacroState& m) {
  // The menu and manual flags belong to screens that may be open right now;
  // they are cleared by those screens when they close, so that a Ctrl+Q
  // inside them cannot let a second one open on top.
  bool menu_open = m.in_macro_menu, help_open = m.help_busy;
  MacroRecord keep = m.current;
  uint32_t seed = m.saver_seed;
  m = MacroState{};
  m.in_macro_menu = menu_open;
  m.help_busy = help_open;
  m.current = keep;
  m.saver_seed = seed;
}

int key_get(Program& p) {
  MacroState& m = p.macros;
  for (;;) {
    if (m.read_index >= m.count && !kbd_peek(p.screen)) {
      m.read_index = m.count = 0;
      m.dropping_paste = false;  // the paste has ended
      while (!key_available(p)) idle_step(p);
    }
    if (!drain_keyboard(p)) continue;
    if (m.read_index >= m.count) continue;
    int k = m.queue[m.read_index];
    bool pasted = m.pasted[m.read_index];
    int depth = m.depth[m.read_index];
    ++m.read_index;
    if (drops_pasted_key(p, pasted)) continue;

    if (k == CTRL_X) {
      dos_shell(p);
      continue;
    }
    if (is_shift_fkey(k) || k == CTRL_O) {
      if (k == CTRL_O && !m.recording) {
        k = m.read_index < m.count ? m.queue[m.read_index++] : kbd_read(p.screen);
        k = ascii_upper(k);
      }
      if (m.recording) continue;
      if (depth > 0 && plays_itself(m, k, depth)) {
        stop_runaway_playback(p);
        continue;
      }
      if (macro_find(p, k)) {
        m.play_depth = depth;
        macro_play(p, k);
        m.play_depth = 0;
      }
      continue;
    }
    while (m.read_index < m.count && m.queue[m.read_index] == k && key_collapses(k) && !m.playback_active && !pasted &&
           !m.pasted[m.read_index])
      ++m.read_index;
    if (!m.recording) {
      if (m.playback_remaining > 0)
        --m.playback_remaining;
      else
        m.playback_active = false;
    }
    if ((k == keys::ALT_EQUALS && !m.in_macro_menu) || (m.recording && m.recorded_count >= MACRO_MAX_KEYS)) {
      stop_recording_and_open_menu(p, k);
      continue;
    }
    m.last_pasted = pasted;
    if (m.recording) record_key(p, k);
    if (k == keys::F1 && !m.help_busy) {
      m.help_busy = true;
      manual_show_context(p);
      m.help_busy = false;
      continue;
    }
    return k;
  }
}

int key_get_upper(Program& p) { return ascii_upper(key_get(p)); }

bool key_available(Program& p) {
  const MacroState& m = p.macros;
  if (m.playback_active) return kbd_peek(p.screen);
  return m.read_index < m.count || kbd_peek(p.screen);
}

void macro_play(Program& p, int key) {
  if (!is_macro_key(key)) return;
  MacroState& m = p.macros;
  struct Queued {
    uint16_t key;
    bool pasted;
    uint8_t depth;
  };
  std::vector<Queued> kept;
  for (int i = m.read_index; i < m.count; ++i) kept.push_back({m.queue[i], m.pasted[i], m.depth[i]});
  // The macro's keys are one deeper than the key that played it.
  int depth = std::clamp(m.play_depth + 1, 1, MACRO_NESTING_MAX);
  m.playing[depth] = static_cast<uint16_t>(key);
  int n = 0;
  for (int i = 0; i < m.current.count && n < KEY_QUEUE_SLOTS; ++i, ++n) {
    m.queue[n] = m.current.keys[i];
    m.pasted[n] = false;
    m.depth[n] = static_cast<uint8_t>(depth);
  }
  for (size_t i = 0; i < kept.size() && n < KEY_QUEUE_SLOTS; ++i, ++n) {
    m.queue[n] = kept[i].key;
    m.pasted[n] = kept[i].pasted;
    m.depth[n] = kept[i].depth;
  }
  m.read_index = 0;
  m.count = n;
  m.playback_active = true;
  m.playback_remaining = n;
}

}  // namespace qlwn
