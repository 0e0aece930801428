// The viewer's one-line input field (search text, line number, file name):
// shown in reverse video at a fixed place, edited with a few keys, and
// keeping its text for the next use.
#pragma once

#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace qlwn::viewer {

constexpr uint8_t FIELD_ATTR = 0x70;

struct InputField {
  explicit InputField(size_t max_length) : max_length(max_length) {}
  size_t max_length;
  std::string text;
};

enum class FieldEnd { Enter, Escape };

// Edits the field at (row, col) of the image until Enter or Esc; Esc clears
// the text. The insert flag is shared by all the fields of a viewer.
FieldEnd edit_field(Platform& platform, ScreenImage& image, int row, int col, InputField& field, bool& insert);

}  // namespace qlwn::viewer
