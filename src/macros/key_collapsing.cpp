/*
 * Answers from the key code alone: cursor, paging and Tab keys are matched by name, then function
 * and Alt keys by scan code range.
 */
#include "macros/key_collapsing.h"

#include "platform/key_codes.h"

namespace qlwn {

namespace {

bool is_fkey(int code) {
  // A code with a low byte is not a function key; these carry just a scan code in the high byte,
  // so F5 is 0x3F00.
  if (code & 0xFF) return false;
  int scan = code >> 8;
  return (scan >= 0x3B && scan <= 0x44) ||  // F1..F10
         (scan >= 0x54 && scan <= 0x71);    // Shift, Ctrl and Alt + F1..F10
}

bool is_alt_key(int code) {
  if (code & 0xFF) return false;
  int scan = code >> 8;
  return (scan >= 0x10 && scan <= 0x19) ||  // Alt+Q..P
         (scan >= 0x1E && scan <= 0x26) ||  // Alt+A..L
         (scan >= 0x2C && scan <= 0x32) ||  // Alt+Z..M
         (scan >= 0x78 && scan <= 0x83);    // Alt+1..0, Alt+-, Alt+=
}

}  // namespace

bool key_collapses(int code) {
  switch (code) {
    case keys::UP:
    case keys::DOWN:
    case keys::LEFT:
    case keys::RIGHT:
    case keys::PGUP:
    case keys::PGDN:
    case keys::HOME:
    case keys::END:
    case keys::CTRL_LEFT:
    case keys::CTRL_RIGHT:
    case keys::CTRL_HOME:
    case keys::CTRL_END:
    case keys::CTRL_PGUP:
    case keys::CTRL_PGDN:
    case keys::TAB:
    case keys::SHIFT_TAB: return true;
    // A key in neither range, such as a plain letter, is delivered each time.
    default: return is_fkey(code) || is_alt_key(code);
  }
}

}  // namespace qlwn
