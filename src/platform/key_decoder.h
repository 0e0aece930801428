// Turns the bytes a terminal sends into PC key codes (key_codes.h): control
// characters, ESC-prefixed Alt keys, the cursor and function key sequences
// of xterm, tmux, rxvt and the Linux console with their modifier parameters,
// modifyOtherKeys and CSI-u forms, UTF-8 text (mapped to code page 437) and
// bracketed paste. It keeps no clock: a sequence cut off at the end of the
// bytes stays pending until more bytes arrive or the caller, after waiting
// the Esc delay in vain, calls flush().
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace qlwn {

class KeyDecoder {
 public:
  // Adds bytes and returns every key that is complete. An incomplete
  // sequence at the end is kept for the next call.
  std::vector<Key> feed(std::string_view bytes);
  // Whether bytes are held back as the start of a sequence, or the rest of
  // an over-long sequence is being dropped.
  bool pending() const { return !buffer_.empty() || skip_ != Skip::NONE; }
  // Decodes the held bytes as they stand: a lone ESC is the Esc key, ESC and
  // a character is Alt+character, and a cut-off sequence is dropped.
  std::vector<Key> flush();
  // Whether the decoder is inside a bracketed paste.
  bool in_paste() const { return paste_; }
  // Text in a locale of one byte per character: the code page 437 code of
  // each byte 0x80-0xFF (0: none). Without it text is read as UTF-8.
  void set_single_byte(const std::array<uint8_t, 128>& high_bytes) {
    single_byte_ = true;
    high_bytes_ = high_bytes;
  }

 private:
  // Decodes from the front of buffer_; returns false when the front is an
  // incomplete sequence and more bytes are needed (unless `final`).
  bool decode_one(std::vector<Key>& out, bool final);
  void decode_all(std::vector<Key>& out, bool final);
  // Takes one character of text from the front of s; see take_utf8.
  bool take_text(std::string_view s, bool final, bool pasted, std::vector<Key>& out, size_t& used) const;

  // Dropping the rest of an over-long CSI or SS3 sequence; CSI_PARAMS while
  // that CSI sequence has had only parameter bytes, so '$' would end it.
  enum class Skip { NONE, CSI_PARAMS, CSI, SS3 };

  std::string buffer_;
  size_t pos_ = 0;  // bytes of buffer_ already decoded
  Skip skip_ = Skip::NONE;
  bool paste_ = false;
  bool paste_cr_ = false;  // the last pasted byte was CR (a following LF is the same line end)
  bool single_byte_ = false;
  std::array<uint8_t, 128> high_bytes_{};
};

// Decodes a complete byte string (feed then flush), for tests and tools.
std::vector<Key> decode_keys(std::string_view bytes);

// Milliseconds a lone ESC waits for the rest of a sequence: ESCDELAY from the
// environment when it is a sensible number, else 25.
int esc_delay_ms();

}  // namespace qlwn
