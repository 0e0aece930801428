// The key queue and the macro state of the central key reader.
#pragma once

#include <array>
#include <cstdint>

#include "macros/macro_record.h"
#include "platform/platform.h"

namespace qlwn {

constexpr int KEY_QUEUE_SLOTS = 2000;
constexpr int KEY_QUEUE_TYPE_AHEAD = 1999;       // keys typed ahead beyond this are dropped
constexpr Ticks SCREEN_SAVER_IDLE_TICKS = 5460;  // five minutes
// How deep macros may play macros. A macro key inside its own playback (or
// deeper than this) stops the playback instead of playing for ever.
constexpr int MACRO_NESTING_MAX = 8;

struct MacroState {
  std::array<uint16_t, KEY_QUEUE_SLOTS> queue{};
  std::array<bool, KEY_QUEUE_SLOTS> pasted{};  // the key came from a paste
  // How many macros deep each queued key was played: 0 typed, 1 from a macro
  // the user started, 2 from a macro that macro played, and so on.
  std::array<uint8_t, KEY_QUEUE_SLOTS> depth{};
  // The macro key played at each depth (playing[1] .. playing[d] are the
  // macros a key of depth d comes from).
  std::array<uint16_t, MACRO_NESTING_MAX + 1> playing{};
  int play_depth = 0;  // depth of the macro key being played now
  int read_index = 0;
  int count = 0;

  bool recording = false;
  std::array<uint16_t, MACRO_MAX_KEYS + 1> recorded_keys{};
  int recorded_count = 0;

  // The key key_get returned last came from a paste.
  bool last_pasted = false;
  // A paste into a one-line field was ended at a line end: the rest of it is
  // dropped (with one beep) until a typed key or an idle keyboard.
  bool dropping_paste = false;
  bool paste_drop_beeped = false;

  bool playback_active = false;
  int playback_remaining = 0;

  bool in_macro_menu = false;
  bool help_busy = false;

  bool idle_armed = false;
  Ticks idle_deadline = 0;
  uint32_t saver_seed = 1;  // where the screen saver box goes next

  MacroRecord current;  // the record last read or being written
};

}  // namespace qlwn
