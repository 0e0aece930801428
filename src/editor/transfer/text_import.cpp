#include "editor/transfer/text_import.h"

#include <algorithm>

#include "platform/cp437.h"

namespace qlwn {

namespace {

// The length of the UTF-8 sequence that starts with `lead`, or 0 when it
// cannot start one.
int utf8_sequence_length(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes the sequence at bytes[i] of length n; -1 when it is malformed
// (bad continuation, overlong form, surrogate or beyond U+10FFFF).
long decode_sequence(const std::vector<uint8_t>& bytes, size_t i, int n) {
  if (n == 1) return bytes[i];
  long cp = bytes[i] & (0x7F >> n);
  for (int k = 1; k < n; ++k) {
    uint8_t b = bytes[i + k];
    if ((b & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (b & 0x3F);
  }
  static const long MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < MIN_FOR_LENGTH[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

// The code points of a valid UTF-8 text holding at least one non-ASCII
// character; empty when the bytes are not such a text.
std::u32string decode_utf8(const std::vector<uint8_t>& bytes, bool cut) {
  std::u32string out;
  bool non_ascii = false;
  for (size_t i = 0; i < bytes.size();) {
    int n = utf8_sequence_length(bytes[i]);
    if (n == 0) return {};
    if (i + n > bytes.size()) {
      if (cut) break;  // the rest of the sequence lies beyond what was read
      return {};
    }
    long cp = decode_sequence(bytes, i, n);
    if (cp < 0) return {};
    non_ascii |= n > 1;
    out += static_cast<char32_t>(cp);
    i += n;
  }
  return non_ascii ? out : std::u32string{};
}

}  // namespace

std::string import_decode(const std::vector<uint8_t>& bytes, bool cut) {
  std::u32string unicode = decode_utf8(bytes, cut);
  if (unicode.empty()) return std::string(bytes.begin(), bytes.end());
  std::string out;
  out.reserve(unicode.size());
  for (char32_t cp : unicode) {
    int ch;
    if (cp < 0x80)
      ch = static_cast<int>(cp);  // ASCII, control codes included (CR, LF, tab)
    else
      ch = unicode_to_cp437(cp);
    out += static_cast<char>(ch < 0 ? ' ' : ch);
  }
  return out;
}

std::vector<std::string> import_split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = i;
    while (end < text.size() && end - i < IMPORT_LINE_MAX) {
      if (text[end++] == '\n') break;
    }
    std::string line = text.substr(i, end - i);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    lines.push_back(std::move(line));
    i = end;
  }
  return lines;
}

int import_place(Form& form, const std::vector<std::string>& lines, const BlockRect& target) {
  const int last_line = std::min(target.last_line, FORM_MAX_LINES - 1);
  const int last_column = std::min(target.last_column, FORM_MAX_COLUMNS - 1);
  if (target.first_line < 0 || target.first_column < 0) return 0;
  int written = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = target.first_line + static_cast<int>(i);
    if (line > last_line) break;
    ++written;
    const std::string& text = lines[i];
    for (size_t k = 0; k < text.size(); ++k) {
      const int column = target.first_column + static_cast<int>(k);
      if (column > last_column) break;
      if (form.flag(line, column) & CellFlags::Protected) continue;
      uint8_t ch = static_cast<uint8_t>(text[k]);
      form.cell(line, column).ch = ch < 32 ? CHAR_BLANK : ch;
      form.flag(line, column) = 0;
    }
  }
  return written;
}

}  // namespace qlwn
