/*
 * Turns a byte source into chunks of characters, each of which becomes one field of the merge. The
 * encoding has to be known first, so a scan reads the source twice: once to choose between Bytes
 * and Utf8, then, after a rewind, through a DatabaseReader that decodes and splits it. The reader
 * pulls bytes from a block buffer, builds characters from them and collects these into chunks.
 * Validity and conversion to code page 437 are separate steps that callers apply to each
 * character, with the encoding the reader used.
 */
#include "print/batch/database_reader.h"

#include "platform/cp437.h"

namespace qlwn {

namespace {

constexpr char32_t LINE_FEED = 10;
constexpr char32_t CARRIAGE_RETURN = 13;
constexpr char32_t DOS_END_OF_FILE = 26;  // Ctrl+Z, the end mark of DOS text files
constexpr char32_t BYTE_ORDER_MARK = 0xFEFF;
constexpr char32_t REPLACEMENT = 0xFFFD;  // stands for a broken UTF-8 sequence

bool ascii_valid(char32_t c) {
  return c == LINE_FEED || c == CARRIAGE_RETURN || c == DOS_END_OF_FILE || (c >= 32 && c <= 126);
}

// Checks UTF-8 byte by byte: the bytes still expected in a sequence and the
// range the next one must be in (which rules out overlong forms, surrogates
// and code points above 10FFFF).
struct Utf8Checker {
  int pending = 0;
  uint8_t low = 0x80, high = 0xBF;
  bool valid = true;
  bool non_ascii = false;

  // A lead byte sets how many bytes must follow and narrows the range of the first of them; later
  // ones use 80 to BF again. For example E0 must be followed by A0 to BF, as E0 80 80 would be an
  // overlong form.
  void feed(uint8_t b) {
    if (pending > 0) {
      if (b < low || b > high) {
        valid = false;
        return;
      }
      --pending;
      low = 0x80;
      high = 0xBF;
      return;
    }
    if (b < 0x80) return;
    non_ascii = true;
    if (b >= 0xC2 && b <= 0xDF) {
      pending = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      pending = 2;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      pending = 3;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      valid = false;
    }
  }
};

}  // namespace

bool database_char_valid(char32_t c, DatabaseEncoding encoding) {
  if (c < 128) return ascii_valid(c);
  if (encoding == DatabaseEncoding::Bytes) return c >= 176 && c <= 238;
  return unicode_to_cp437(c) >= 128;
}

uint8_t database_char_cp437(char32_t c, DatabaseEncoding encoding) {
  if (c < 128 || encoding == DatabaseEncoding::Bytes) return static_cast<uint8_t>(c);
  int code = unicode_to_cp437(c);
  return code >= 0 ? static_cast<uint8_t>(code) : '?';
}

DatabaseEncoding detect_database_encoding(ByteSource& source) {
  Utf8Checker check;
  uint8_t block[1 << 16];
  while (check.valid) {
    size_t n = source.read(block, sizeof block);
    if (n == 0) break;
    for (size_t i = 0; i < n && check.valid; ++i) check.feed(block[i]);
  }
  // A sequence cut off at the end leaves pending above 0 and makes the file Bytes. So does pure
  // ASCII, which reads the same either way.
  bool utf8 = check.valid && check.pending == 0 && check.non_ascii;
  return utf8 ? DatabaseEncoding::Utf8 : DatabaseEncoding::Bytes;
}

// Once the source has returned 0, ended_ stays set and the source is not read again.
int DatabaseReader::next_byte() {
  if (at_ == have_) {
    if (ended_) return -1;
    have_ = source_.read(buffer_, sizeof buffer_);
    at_ = 0;
    if (have_ == 0) {
      ended_ = true;
      return -1;
    }
  }
  return buffer_[at_++];
}

int32_t DatabaseReader::next_char() {
  int b = next_byte();
  // The -1 for the end of the data is below 0x80 and so is passed on here too.
  if (b < 0x80 || encoding_ == DatabaseEncoding::Bytes) return b;
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  if (extra == 0) return REPLACEMENT;
  // Keeps the payload bits of the lead byte. For C3 A9, extra is 1, C3 & 1F gives 3, and (3 << 6)
  // | 29 hex gives E9.
  int32_t c = b & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // A sequence is only broken when the file changed after it was checked;
    // the bytes seen so far then stand for one replacement character.
    if (at_ < have_ && (buffer_[at_] & 0xC0) != 0x80) return REPLACEMENT;
    int next = next_byte();
    if (next < 0 || (next & 0xC0) != 0x80) return REPLACEMENT;
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

bool DatabaseReader::next(DatabaseChunk& out) {
  out.chars.clear();
  out.reached_end = false;
  if (!started_) {
    started_ = true;
    if (encoding_ == DatabaseEncoding::Utf8) {
      int32_t first = next_char();
      if (first >= 0 && static_cast<char32_t>(first) != BYTE_ORDER_MARK) out.chars.push_back(first);
    }
  }
  bool line_end = !out.chars.empty() && out.chars.back() == LINE_FEED;
  // A longer line is split: 300 characters and a line feed give one chunk of 256 and one of 44,
  // which count as two fields.
  while (!line_end && out.chars.size() < static_cast<size_t>(DATABASE_CHUNK_MAX)) {
    int32_t c = next_char();
    if (c < 0) {
      out.reached_end = true;
      break;
    }
    out.chars.push_back(static_cast<char32_t>(c));
    line_end = c == static_cast<int32_t>(LINE_FEED);
  }
  // Tested before the line end is stripped, so a blank line still returns true with empty chars
  // and keeps its place as an empty field.
  if (out.chars.empty()) return false;
  while (!out.chars.empty() && (out.chars.back() == LINE_FEED || out.chars.back() == CARRIAGE_RETURN))
    out.chars.pop_back();
  return true;
}

DatabaseScan scan_database_source(ByteSource& source) {
  DatabaseScan scan;
  scan.encoding = detect_database_encoding(source);
  if (!source.rewind()) return scan;
  DatabaseReader reader(source, scan.encoding);
  DatabaseChunk chunk;
  int chunks = 0;
  while (reader.next(chunk)) {
    ++chunks;
    // For "A", a line feed and "B" the count is 1: B has no line feed, yet its characters are
    // still checked.
    if (!chunk.reached_end) ++scan.line_count;
    for (char32_t c : chunk.chars)
      if (!database_char_valid(c, scan.encoding)) {
        scan.invalid_char = c;
        scan.invalid_line = chunks;
        return scan;
      }
  }
  return scan;
}

}  // namespace qlwn
