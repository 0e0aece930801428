// Writing and reading the characters of a form's cells in tests.
#pragma once

#include <cstdint>
#include <string>

#include "forms/form_model.h"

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

}  // namespace qlwn::test
