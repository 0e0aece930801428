// Writing and reading the characters of a form's cells in tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/form_model.h"
#include "platform/cp437.h"

namespace qlwn::test {

// Writes `text` into the cells from (line, column) on, with `flags`.
inline void put_text(Form& form, int line, int column, const std::string& text, uint8_t flags = 0) {
  for (size_t i = 0; i < text.size(); ++i) {
    int c = column + static_cast<int>(i);
    form.cell(line, c).ch = static_cast<uint8_t>(text[i]);
    form.flag(line, c) = flags;
  }
}

// The characters of `length` cells from (line, column) on.
inline std::string cells_text(const Form& form, int line, int column, int length) {
  std::string s;
  for (int c = column; c < column + length; ++c) s += static_cast<char>(form.cell(line, c).ch);
  return s;
}

// Code page 437 bytes of UTF-8 text, so tests can write "┌──┐" as it shows;
// a character without a code page 437 place becomes "?".
inline std::string to_cp437(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < n && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    int ch = unicode_to_cp437(cp);
    out += static_cast<char>(ch < 0 ? '?' : ch);
    i += static_cast<size_t>(n);
  }
  return out;
}

// UTF-8 text of code page 437 bytes, for readable failure messages.
inline std::string to_utf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) out += cp437_utf8(static_cast<uint8_t>(c));
  return out;
}

}  // namespace qlwn::test
