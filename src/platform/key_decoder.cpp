#include "platform/key_decoder.h"

#include <cstdlib>

#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace qlwn {

namespace {

constexpr char ESC = 0x1B;
constexpr std::string_view PASTE_END = "\x1b[201~";
// A control sequence longer than this is garbage, not a key: it is dropped
// whole, however the reads cut it.
constexpr size_t MAX_SEQUENCE = 48;

// The middle of a CSI sequence: parameter bytes (0x30-0x3F), then
// intermediate bytes (0x20-0x2F). A parameter byte after an intermediate one
// makes the sequence malformed but does not end it, so that garbage is
// dropped up to its final byte wherever it grows long. rxvt ends its Shift
// forms with '$', otherwise an intermediate byte: right after the parameters
// of a sequence without a private marker it is the final byte.
struct CsiMiddle {
  bool params_only = true;  // no intermediate byte yet and no private marker: '$' ends the sequence
  // Whether c belongs to the middle (then the state moves past it).
  bool takes(unsigned char c) {
    if (c < 0x20 || c > 0x3F || (c == '$' && params_only)) return false;
    if (c < 0x30) params_only = false;
    return true;
  }
};
// Whether the byte that ended a CSI middle is the sequence's final byte.
bool csi_final(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || c == '$'; }
// SS3 parameters are digits and ';'; any other printable byte ends one.
bool ss3_middle(unsigned char c) { return (c >= '0' && c <= '9') || c == ';'; }
bool ss3_final(unsigned char c) { return c >= 0x20 && c <= 0x7E; }

struct Mods {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// The xterm modifier parameter: 1 + (shift 1 | alt 2 | ctrl 4 | meta 8).
// Meta counts as Alt; Caps Lock and Num Lock (CSI-u bits 64, 128) are ignored.
Mods mods_from_param(long param) {
  Mods m;
  if (param < 2) return m;
  long bits = param - 1;
  m.shift = bits & 1;
  m.alt = (bits & 2) || (bits & 8);
  m.ctrl = bits & 4;
  return m;
}

// F1..F10 under the modifiers; the PC keyboard lets Alt win over Ctrl and
// Ctrl over Shift.
int fkey_with(int n, Mods m) {
  if (m.alt) return keys::alt_fkey(n);
  if (m.ctrl) return keys::ctrl_fkey(n);
  if (m.shift) return keys::shift_fkey(n);
  return keys::fkey(n);
}

// Cursor-pad keys under the modifiers. Alt works as Ctrl here, so that
// Ctrl+PgUp and Ctrl+arrows can be typed where a tabbed terminal or the
// desktop keeps the Ctrl combinations for itself. Combinations without a
// code of their own (Ctrl+Up, Shift+anything) give the plain key.
int nav_with(int key, Mods m) {
  if (!m.ctrl && !m.alt) return key;
  switch (key) {
    case keys::LEFT: return keys::CTRL_LEFT;
    case keys::RIGHT: return keys::CTRL_RIGHT;
    case keys::HOME: return keys::CTRL_HOME;
    case keys::END: return keys::CTRL_END;
    case keys::PGUP: return keys::CTRL_PGUP;
    case keys::PGDN: return keys::CTRL_PGDN;
    default: return key;
  }
}

// Final letter of a cursor key sequence (CSI or SS3).
int cursor_letter(char c) {
  switch (c) {
    case 'A': return keys::UP;
    case 'B': return keys::DOWN;
    case 'C': return keys::RIGHT;
    case 'D': return keys::LEFT;
    case 'H': return keys::HOME;
    case 'F': return keys::END;
    default: return 0;
  }
}

// The number of a "CSI n ~" key. 23-34 are the VT220 F11-F20, which the
// Linux console and rxvt send for Shift+F1..F10 (and xterm for F11, F12).
int tilde_key(long n, Mods m) {
  // clang-format off
  switch (n) {
    case 1: case 7: return nav_with(keys::HOME, m);
    case 2: return keys::INS;
    case 3: return keys::DEL;
    case 4: case 8: return nav_with(keys::END, m);
    case 5: return nav_with(keys::PGUP, m);
    case 6: return nav_with(keys::PGDN, m);
    case 11: case 12: case 13: case 14: case 15: return fkey_with(static_cast<int>(n - 10), m);
    case 17: case 18: case 19: case 20: case 21: return fkey_with(static_cast<int>(n - 11), m);
    case 23: case 24: return keys::shift_fkey(static_cast<int>(n - 22));
    case 25: case 26: return keys::shift_fkey(static_cast<int>(n - 22));
    case 28: case 29: return keys::shift_fkey(static_cast<int>(n - 23));
    case 31: case 32: case 33: case 34: return keys::shift_fkey(static_cast<int>(n - 24));
    default: return 0;
  }
  // clang-format on
}

// A character key reported with its modifiers (CSI-u, modifyOtherKeys).
int char_with(long cp, Mods m) {
  // clang-format off
  switch (cp) {
    case 13: return m.ctrl ? keys::CTRL_ENTER : keys::ENTER;
    case 9: return m.shift ? keys::SHIFT_TAB : keys::TAB;
    case 27: return keys::ESC;
    case 8: case 127: return m.ctrl ? 127 : keys::BACKSPACE;
    default: break;
  }
  // clang-format on
  if (cp < 32 || cp > 0x10FFFF) return 0;
  if (m.alt) {
    if (cp >= 'A' && cp <= 'Z') cp += 32;
    return cp < 128 ? keys::alt(static_cast<char>(cp)) : 0;
  }
  if (m.ctrl) {
    if (cp >= 'a' && cp <= 'z') return static_cast<int>(cp - 'a' + 1);
    if (cp >= 'A' && cp <= 'Z') return static_cast<int>(cp - 'A' + 1);
    if (cp >= '[' && cp <= '_') return static_cast<int>(cp - '[' + 27);
    if (cp == '6') return 30;
    if (cp == '-') return 31;
    return 0;
  }
  if (m.shift && cp >= 'a' && cp <= 'z') cp -= 32;
  int ch = unicode_to_cp437(static_cast<char32_t>(cp));
  return ch >= 32 ? ch : 0;
}

enum class Utf8 { OK, INCOMPLETE, INVALID };

// Reads one UTF-8 character at the front of s.
Utf8 read_utf8(std::string_view s, char32_t& cp, size_t& len) {
  unsigned char b = s[0];
  if (b < 0x80) {
    cp = b;
    len = 1;
    return Utf8::OK;
  }
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    cp = b & 0x07;
  } else {
    len = 1;
    return Utf8::INVALID;
  }
  for (size_t i = 1; i < len; ++i) {
    if (i >= s.size()) return Utf8::INCOMPLETE;
    unsigned char c = s[i];
    if ((c & 0xC0) != 0x80) {
      len = i;
      return Utf8::INVALID;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return Utf8::INVALID;
  return Utf8::OK;
}

// Parameters of a control sequence: numbers separated by ';', each possibly
// followed by ':' sub-parameters (kept apart: CSI-u uses them).
struct Params {
  long value[4] = {0, 0, 0, 0};
  long sub[4] = {0, 0, 0, 0};  // first sub-parameter of each, 0 if none
  int count = 0;
  bool private_marker = false;  // '<' '=' '>' '?': a report, not a key
};

Params parse_params(std::string_view p) {
  Params r;
  if (!p.empty() && p[0] >= '<' && p[0] <= '?') r.private_marker = true;
  int idx = 0;
  bool in_sub = false;
  bool any = false;
  for (char c : p) {
    if (c >= '0' && c <= '9') {
      long& target = in_sub ? r.sub[idx] : r.value[idx];
      if (idx < 4 && target < 1000000) target = target * 10 + (c - '0');
      any = true;
    } else if (c == ';') {
      if (idx < 3) ++idx;
      in_sub = false;
      any = true;
    } else if (c == ':') {
      in_sub = true;
    }
  }
  r.count = any ? idx + 1 : 0;
  return r;
}

void emit(std::vector<Key>& out, int code, bool pasted = false) {
  if (code > 0) out.push_back(Key{code, pasted});
}

// Takes one UTF-8 character from the front of `s` and emits its code page 437
// key. Symbols that share a code with a control key (► is Ctrl+P) are not
// typed as keys. False when the character is incomplete and more bytes may
// come; otherwise `used` is the number of bytes taken (all of them for an
// incomplete character at the end).
bool take_utf8(std::string_view s, bool final, bool pasted, std::vector<Key>& out, size_t& used) {
  char32_t cp = 0;
  size_t len = 1;
  Utf8 r = read_utf8(s, cp, len);
  if (r == Utf8::INCOMPLETE && !final) return false;
  used = r == Utf8::INCOMPLETE ? s.size() : len;
  if (r == Utf8::OK) {
    int ch = unicode_to_cp437(cp);
    if (ch >= 32) emit(out, ch, pasted);
  }
  return true;
}

// Result of decoding a sequence at the front of the bytes: how many bytes it
// took (0: incomplete, more bytes are needed) and the key it gave (0: none).
struct Step {
  size_t used = 0;
  int key = 0;
  bool paste_start = false;
  bool paste_end = false;
  bool skip_rest = false;         // an over-long sequence goes on past the bytes at hand
  bool skip_params_only = false;  // ... and '$' would still end that CSI sequence
};

// An over-long sequence: its middle, from index 2 up to `run`, goes past
// MAX_SEQUENCE. The middle and the byte that ends it (when it is a final
// byte) are dropped; a middle that goes on to the end of the bytes makes the
// decoder drop its rest as it arrives. False when the sequence is not
// over-long.
bool drop_over_long(std::string_view s, size_t run, bool final, bool (*ends)(unsigned char), Step& st) {
  if (run <= MAX_SEQUENCE) return false;
  if (run < s.size()) {
    st.used = run + (ends(static_cast<unsigned char>(s[run])) ? 1 : 0);
  } else {
    st.used = s.size();
    st.skip_rest = !final;
  }
  return true;
}

Step decode_csi(std::string_view s, bool final, Mods extra) {
  // s starts with ESC '['.
  Step st;
  if (s.size() < 3) {
    if (final) st.used = s.size();  // a cut-off sequence is dropped
    return st;
  }
  if (s[2] == '[') {  // Linux console F1..F5: ESC [ [ A..E
    if (s.size() < 4) {
      if (final) st.used = 3;
      return st;
    }
    st.used = 4;
    if (s[3] >= 'A' && s[3] <= 'E') st.key = fkey_with(s[3] - 'A' + 1, extra);
    return st;
  }
  if (s[2] == 'M') {  // X10 mouse report: three more bytes
    if (s.size() < 6) {
      if (final) st.used = s.size();
      return st;
    }
    st.used = 6;
    return st;
  }
  // The reports that use '$' as an intermediate byte carry a private marker.
  CsiMiddle middle;
  middle.params_only = !(s[2] >= '<' && s[2] <= '?');
  size_t i = 2;
  while (i < s.size() && middle.takes(static_cast<unsigned char>(s[i]))) ++i;
  if (drop_over_long(s, i, final, csi_final, st)) {
    st.skip_params_only = middle.params_only;
    return st;
  }
  if (i >= s.size()) {
    if (final) st.used = s.size();
    return st;
  }
  unsigned char fin = s[i];
  if (!csi_final(fin)) {  // not a sequence after all: drop what was read
    st.used = i;
    return st;
  }
  st.used = i + 1;
  size_t params_end = 2;
  while (params_end < i && static_cast<unsigned char>(s[params_end]) >= 0x30) ++params_end;
  Params p = parse_params(s.substr(2, params_end - 2));
  if (p.private_marker || params_end != i) return st;  // reports and unknown forms
  Mods m = mods_from_param(p.count >= 2 ? p.value[1] : 0);
  m.alt = m.alt || extra.alt;
  switch (fin) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'H':
    case 'F': st.key = nav_with(cursor_letter(static_cast<char>(fin)), m); break;
    case 'P':
    case 'Q':
    case 'R':
    case 'S': st.key = fkey_with(fin - 'P' + 1, m); break;
    case 'Z': st.key = keys::SHIFT_TAB; break;
    case 'a':
    case 'b':
    case 'c':
    case 'd':  // rxvt Shift+cursor keys
      st.key = cursor_letter(static_cast<char>(fin - 32));
      break;
    case '~':
      if (p.value[0] == 200) {
        st.paste_start = true;
      } else if (p.value[0] == 201) {
        st.paste_end = true;
      } else if (p.value[0] == 27) {  // modifyOtherKeys: CSI 27 ; mods ; code ~
        Mods mk = mods_from_param(p.value[1]);
        mk.alt = mk.alt || extra.alt;
        if (p.count >= 3) st.key = char_with(p.value[2], mk);
      } else {
        st.key = tilde_key(p.value[0], m);
      }
      break;
    case '^':
    case '@': {  // rxvt: Ctrl (and Ctrl+Shift) forms
      Mods mc = m;
      mc.ctrl = true;
      st.key = tilde_key(p.value[0], mc);
      break;
    }
    case '$':  // rxvt: Shift forms
      m.shift = true;
      st.key = tilde_key(p.value[0], m);
      break;
    case 'u': {                  // CSI code[:alternates] ; mods[:event] u
      if (p.sub[1] == 3) break;  // key release
      Mods mk = mods_from_param(p.count >= 2 ? p.value[1] : 0);
      mk.alt = mk.alt || extra.alt;
      st.key = char_with(p.value[0], mk);
      break;
    }
    default: break;
  }
  return st;
}

Step decode_ss3(std::string_view s, bool final, Mods extra) {
  // s starts with ESC 'O'.
  Step st;
  size_t i = 2;
  while (i < s.size() && ss3_middle(static_cast<unsigned char>(s[i]))) ++i;
  if (drop_over_long(s, i, final, ss3_final, st)) return st;
  if (i >= s.size()) {
    if (final) {
      if (s.size() == 2) st.key = keys::alt('O');  // ESC O alone: Alt+O
      st.used = s.size();
    }
    return st;
  }
  st.used = i + 1;
  Params p = parse_params(s.substr(2, i - 2));
  // Old forms put the modifier right after the O: ESC O 5 P.
  long mp = p.count >= 2 ? p.value[1] : p.value[0];
  Mods m = mods_from_param(mp);
  m.alt = m.alt || extra.alt;
  char c = s[i];
  if (c >= 'P' && c <= 'S') {
    st.key = fkey_with(c - 'P' + 1, m);
  } else if (int k = cursor_letter(c)) {
    st.key = nav_with(k, m);
  } else if (c >= 'a' && c <= 'd') {  // rxvt Ctrl+cursor keys
    Mods mc = m;
    mc.ctrl = true;
    st.key = nav_with(cursor_letter(static_cast<char>(c - 32)), mc);
  } else if (c == 'M') {
    st.key = keys::ENTER;
  } else if (c >= 'j' && c <= 'y') {  // application keypad
    static constexpr char KEYPAD[] = "*+,-./0123456789";
    st.key = KEYPAD[c - 'j'];
  } else if (c == 'X') {
    st.key = '=';
  } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
    // ESC O followed by something that ends no sequence: it was Alt+O.
    st.used = 2;
    st.key = keys::alt('O');
  }
  return st;
}

}  // namespace

bool KeyDecoder::decode_one(std::vector<Key>& out, bool final) {
  std::string_view s = std::string_view(buffer_).substr(pos_);
  size_t used = 0;

  if (skip_ != Skip::NONE) {
    // The rest of an over-long sequence: its middle and the byte that ends
    // it are dropped.
    unsigned char b = s[0];
    bool csi = skip_ != Skip::SS3;
    CsiMiddle middle;
    middle.params_only = skip_ == Skip::CSI_PARAMS;
    if (csi ? middle.takes(b) : ss3_middle(b)) {
      if (csi) skip_ = middle.params_only ? Skip::CSI_PARAMS : Skip::CSI;
      pos_ += 1;
      return true;
    }
    skip_ = Skip::NONE;
    if (csi ? csi_final(b) : ss3_final(b)) pos_ += 1;
    return true;
  }

  if (paste_) {
    // Pasted bytes are text: only the end marker is a sequence.
    unsigned char b = s[0];
    if (b == ESC) {
      size_t n = std::min(s.size(), PASTE_END.size());
      if (s.substr(0, n) == PASTE_END.substr(0, n)) {
        if (n < PASTE_END.size() && !final) return false;
        if (n == PASTE_END.size()) {
          paste_ = false;
          paste_cr_ = false;
          pos_ += n;
          return true;
        }
      }
      pos_ += 1;  // a stray ESC in pasted text is dropped
      return true;
    }
    bool was_cr = paste_cr_;
    paste_cr_ = false;
    if (b == '\r') {
      emit(out, keys::ENTER, true);
      paste_cr_ = true;
      used = 1;
    } else if (b == '\n') {
      if (!was_cr) emit(out, keys::ENTER, true);
      used = 1;
    } else if (b == '\t') {
      emit(out, keys::TAB, true);
      used = 1;
    } else if (b < 0x20 || b == 0x7F) {
      used = 1;
    } else if (!take_text(s, final, true, out, used)) {
      return false;
    }
    pos_ += used;
    return true;
  }

  unsigned char b = s[0];
  if (b == ESC) {
    if (s.size() == 1) {
      if (!final) return false;
      emit(out, keys::ESC);
      pos_ += 1;
      return true;
    }
    Mods none;
    Mods alt;
    alt.alt = true;
    size_t offset = 0;
    Mods extra = none;
    std::string_view seq = s;
    if (s[1] == ESC) {
      // ESC ESC [ ... and ESC ESC O ...: Alt with a cursor or function key
      // (rxvt). Otherwise the first ESC is the Esc key.
      if (s.size() == 2 && !final) return false;
      if (s.size() > 2 && (s[2] == '[' || s[2] == 'O')) {
        offset = 1;
        extra = alt;
        seq = s.substr(1);
      } else {
        emit(out, keys::ESC);
        pos_ += 1;
        return true;
      }
    }
    Step st;
    if (seq[1] == '[') {
      st = decode_csi(seq, final, extra);
    } else if (seq[1] == 'O') {
      st = decode_ss3(seq, final, extra);
    } else {
      unsigned char c = seq[1];
      int code = c >= 0x20 && c < 0x7F ? keys::alt(static_cast<char>(c)) : 0;
      if (code) {
        st.used = 2;
        st.key = code;
      } else {
        // ESC before a key without an Alt code: the Esc key, then that key.
        st.used = 1;
        st.key = keys::ESC;
      }
    }
    if (st.used == 0) return false;
    if (st.skip_rest) skip_ = seq[1] == 'O' ? Skip::SS3 : st.skip_params_only ? Skip::CSI_PARAMS : Skip::CSI;
    if (st.paste_start) {
      paste_ = true;
      paste_cr_ = false;
    }
    emit(out, st.key);
    pos_ += offset + st.used;
    return true;
  }

  if (b == 0x7F) {
    emit(out, keys::BACKSPACE);
    used = 1;
  } else if (b < 0x80) {
    emit(out, b);  // 0 (Ctrl+Space) has no code and is dropped
    used = 1;
  } else if (!take_text(s, final, false, out, used)) {
    return false;
  }
  pos_ += used;
  return true;
}

bool KeyDecoder::take_text(std::string_view s, bool final, bool pasted, std::vector<Key>& out, size_t& used) const {
  if (!single_byte_) return take_utf8(s, final, pasted, out, used);
  unsigned char b = s[0];
  emit(out, b >= 0x80 ? high_bytes_[b - 0x80] : b, pasted);
  used = 1;
  return true;
}

void KeyDecoder::decode_all(std::vector<Key>& out, bool final) {
  while (pos_ < buffer_.size())
    if (!decode_one(out, final)) break;
  buffer_.erase(0, pos_);
  pos_ = 0;
}

std::vector<Key> KeyDecoder::feed(std::string_view bytes) {
  buffer_.append(bytes);
  std::vector<Key> out;
  decode_all(out, false);
  return out;
}

std::vector<Key> KeyDecoder::flush() {
  std::vector<Key> out;
  decode_all(out, true);
  // The rest of an over-long sequence did not come in time.
  skip_ = Skip::NONE;
  return out;
}

std::vector<Key> decode_keys(std::string_view bytes) {
  KeyDecoder d;
  std::vector<Key> keys = d.feed(bytes);
  for (const Key& k : d.flush()) keys.push_back(k);
  return keys;
}

int esc_delay_ms() {
  const char* env = std::getenv("ESCDELAY");
  if (env && *env) {
    char* end = nullptr;
    long v = std::strtol(env, &end, 10);
    if (*end == 0 && v >= 0 && v <= 10000) return static_cast<int>(v);
  }
  return 25;
}

}  // namespace qlwn
