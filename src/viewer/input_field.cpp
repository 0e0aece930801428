/*
 * Edits one line of text on a screen image until Enter or Esc. Each pass draws the field, presents
 * the image and handles one key. The cursor starts at 0 and stays between 0 and the length of the
 * text, which in turn stays within max_length. The insert flag belongs to the caller, so its state
 * outlasts the call.
 */
#include "viewer/input_field.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace qlwn::viewer {

namespace {

void draw_field(ScreenImage& image, int row, int col, const InputField& field, size_t cursor) {
  for (size_t i = 0; i < field.max_length; ++i) {
    int c = col + static_cast<int>(i);
    if (c >= SCREEN_COLS) break;
    uint8_t ch = i < field.text.size() ? static_cast<uint8_t>(field.text[i]) : ' ';
    image.at(row, c) = Cell{ch, FIELD_ATTR};
  }
  image.cursor_row = row;
  // In a full field the cursor can stand one past the last cell, which may lie off the screen.
  image.cursor_col = std::min(col + static_cast<int>(cursor), SCREEN_COLS - 1);
  image.cursor_visible = true;
}

// Only printable characters go into a field: control codes would end up in
// search strings and file names.
bool is_printable(int key) { return key >= 32 && key <= 126; }

}  // namespace

FieldEnd edit_field(Platform& platform, ScreenImage& image, int row, int col, InputField& field, bool& insert) {
  if (field.text.size() > field.max_length) field.text.resize(field.max_length);
  size_t cursor = 0;
  for (;;) {
    draw_field(image, row, col, field, cursor);
    platform.present(image);
    int key = platform.read_key().code;
    std::string& text = field.text;
    if (is_printable(key)) {
      if (cursor >= field.max_length) continue;
      char ch = static_cast<char>(key);
      if (insert) {
        // In insert mode a full text refuses the key even with the cursor in its middle;
        // overwriting there still works.
        if (text.size() >= field.max_length) continue;
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(std::min(cursor, text.size())), ch);
      } else if (cursor < text.size()) {
        text[cursor] = ch;
      } else {
        text.push_back(ch);
      }
      ++cursor;
      continue;
    }
    switch (key) {
      case keys::INS: insert = !insert; break;
      case keys::LEFT:
        if (cursor == 0) break;
        // Takes back the blank that Right adds at the end: "ab" with the cursor at 2 becomes "ab "
        // and 3, and Left returns to "ab" and 2. A typed blank goes the same way.
        if (cursor == text.size() && text.back() == ' ') text.pop_back();
        --cursor;
        break;
      case keys::RIGHT:
        if (cursor >= field.max_length) break;
        if (cursor == text.size()) {
          if (text.size() >= field.max_length) break;
          text.push_back(' ');
        }
        ++cursor;
        break;
      case keys::BACKSPACE:
        if (cursor == 0 || cursor > text.size()) break;
        text.erase(cursor - 1, 1);
        --cursor;
        break;
      case keys::DEL:
        if (cursor < text.size()) text.erase(cursor, 1);
        break;
      case keys::HOME:
      case keys::END:
        text.clear();
        cursor = 0;
        break;
      case keys::ESC:
        text.clear();
        // No further pass follows, so the emptied field is drawn here; presenting the image is
        // left to the caller.
        draw_field(image, row, col, field, 0);
        return FieldEnd::Escape;
      case keys::ENTER: return FieldEnd::Enter;
      default: break;
    }
  }
}

}  // namespace qlwn::viewer
