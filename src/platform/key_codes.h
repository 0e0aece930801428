// Key codes as the PC keyboard BIOS reports them: a key with a character
// code returns it (1-255); any other key returns its scan code * 256.
#pragma once

namespace qlwn::keys {

constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
// Same value as ctrl('J'), so the two cannot be told apart.
constexpr int CTRL_ENTER = 10;
constexpr int ENTER = 13;
constexpr int ESC = 27;
constexpr int SPACE = 32;

// Keeping the low five bits makes case irrelevant: 'a' (0x61) and 'A' (0x41) both give 1.
// ctrl('H'), ctrl('I') and ctrl('M') equal BACKSPACE, TAB and ENTER.
constexpr int ctrl(char letter) { return letter & 0x1F; }

constexpr int F1 = 0x3B00;
constexpr int F2 = 0x3C00;
constexpr int F3 = 0x3D00;
constexpr int F4 = 0x3E00;
constexpr int F5 = 0x3F00;
constexpr int F6 = 0x4000;
constexpr int F7 = 0x4100;
constexpr int F8 = 0x4200;
constexpr int F9 = 0x4300;
constexpr int F10 = 0x4400;
// n must be 1-10 and is not checked here; fkey(10) is 0x3B00 + 0x900 = 0x4400, the same as F10.
constexpr int fkey(int n) { return F1 + (n - 1) * 0x100; }            // F1..F10
// The shifted ranges adjoin: shift_fkey(10) is 0x5D00, so an n of 11 would give 0x5E00, which is
// Ctrl+F1.
constexpr int shift_fkey(int n) { return 0x5400 + (n - 1) * 0x100; }  // Shift+F1..F10
constexpr int ctrl_fkey(int n) { return 0x5E00 + (n - 1) * 0x100; }   // Ctrl+F1..F10
constexpr int alt_fkey(int n) { return 0x6800 + (n - 1) * 0x100; }    // Alt+F1..F10

constexpr int HOME = 0x4700;
constexpr int UP = 0x4800;
constexpr int PGUP = 0x4900;
constexpr int LEFT = 0x4B00;
constexpr int RIGHT = 0x4D00;
constexpr int END = 0x4F00;
constexpr int DOWN = 0x5000;
constexpr int PGDN = 0x5100;
constexpr int INS = 0x5200;
constexpr int DEL = 0x5300;
// KeyDecoder also gives these Ctrl codes for Alt with the same cursor-pad key.
constexpr int CTRL_LEFT = 0x7300;
constexpr int CTRL_RIGHT = 0x7400;
constexpr int CTRL_END = 0x7500;
constexpr int CTRL_PGDN = 0x7600;
constexpr int CTRL_HOME = 0x7700;
constexpr int CTRL_PGUP = 0x8400;
constexpr int SHIFT_TAB = 0x0F00;

// Alt+letter: the scan code of the letter's key.
constexpr int alt(char letter) {
  // clang-format off
  switch (letter >= 'a' && letter <= 'z' ? letter - 32 : letter) {
    // Codes follow the keyboard rows, not the alphabet, so they need a table; lower case was
    // folded to upper above.
    case 'Q': return 0x1000; case 'W': return 0x1100; case 'E': return 0x1200;
    case 'R': return 0x1300; case 'T': return 0x1400; case 'Y': return 0x1500;
    case 'U': return 0x1600; case 'I': return 0x1700; case 'O': return 0x1800;
    case 'P': return 0x1900; case 'A': return 0x1E00; case 'S': return 0x1F00;
    case 'D': return 0x2000; case 'F': return 0x2100; case 'G': return 0x2200;
    case 'H': return 0x2300; case 'J': return 0x2400; case 'K': return 0x2500;
    case 'L': return 0x2600; case 'Z': return 0x2C00; case 'X': return 0x2D00;
    case 'C': return 0x2E00; case 'V': return 0x2F00; case 'B': return 0x3000;
    case 'N': return 0x3100; case 'M': return 0x3200;
    case '1': return 0x7800; case '2': return 0x7900; case '3': return 0x7A00;
    case '4': return 0x7B00; case '5': return 0x7C00; case '6': return 0x7D00;
    case '7': return 0x7E00; case '8': return 0x7F00; case '9': return 0x8000;
    case '0': return 0x8100; case '-': return 0x8200; case '=': return 0x8300;
    // 0 means no Alt code: KeyDecoder then reports a preceding ESC as the Esc key and decodes the
    // character separately.
    default: return 0;
  }
  // clang-format on
}
// Must stay equal to alt('-') and alt('=') above.
constexpr int ALT_MINUS = 0x8200;
constexpr int ALT_EQUALS = 0x8300;

}  // namespace qlwn::keys
