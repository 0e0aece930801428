#include "viewer/viewer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/ascii.h"
#include "platform/key_codes.h"
#include "viewer/input_field.h"
#include "viewer/print_document.h"

namespace qlwn::viewer {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A letter command works in either case and with Ctrl or Alt held.
bool is_command(int key, char letter) {
  return key == letter || key == letter + 32 || key == keys::ctrl(letter) || key == keys::alt(letter);
}

// The function key F1..F10 as its mark character '1'..'9', '0'; 0 otherwise.
char mark_of_key(int key) {
  for (int n = 1; n <= 10; ++n)
    if (key == keys::fkey(n)) return static_cast<char>('0' + n % 10);
  return 0;
}

class Viewer {
 public:
  Viewer(Platform& platform, const Document& doc) : platform_(platform), doc_(doc) {}

  void run() {
    std::string_view text = doc_.text;
    if (text.size() >= 3 && text[0] == '~' && hex_value(text[1]) >= 0 && hex_value(text[2]) >= 0)
      opening_ = static_cast<uint8_t>(hex_value(text[1]) * 16 + hex_value(text[2]));
    colour_ = opening_;
    image_.cursor_visible = false;
    redraw();
    for (;;) {
      image_.cursor_visible = false;
      platform_.present(image_);
      int key = platform_.read_key().code;
      if (key == keys::ESC) break;
      command(key);
    }
    finish();
  }

 private:
  int entries() const { return doc_.entries(); }
  int lines() const { return doc_.line_count(); }

  void command(int key) {
    if (char mark = mark_of_key(key)) {
      if (int line, pos; find_mark(mark, line, pos)) {
        top_ = line;
        offset_ = std::min(pos, MAX_OFFSET);
        redraw();
      }
      return;
    }
    switch (key) {
      case keys::UP:
        if (top_ == 0) return;
        --top_;
        scroll(-1);
        return;
      case keys::DOWN:
        if (top_ + TEXT_ROWS >= lines()) return;
        ++top_;
        scroll(+1);
        return;
      case keys::PGUP:
        if (top_ == 0) return;
        top_ -= PAGE_LINES;
        limit_top();
        redraw();
        return;
      case keys::PGDN:
        top_ += PAGE_LINES;
        limit_top();
        redraw();
        return;
      case keys::HOME:
        top_ = 0;
        offset_ = 0;
        colour_ = opening_;
        redraw();
        return;
      case keys::END:
        top_ = entries() - 24;
        limit_top();
        redraw();
        return;
      case keys::LEFT:
        offset_ = std::max(0, offset_ - SIDE_STEP);
        redraw();
        return;
      case keys::RIGHT:
        offset_ = std::min(MAX_OFFSET, offset_ + SIDE_STEP);
        redraw();
        return;
      default: break;
    }
    if (is_command(key, 'F'))
      find();
    else if (is_command(key, 'C'))
      continue_find();
    else if (is_command(key, 'N'))
      go_to_line();
    else if (is_command(key, 'T'))
      print();
  }

  // After PgUp, PgDn and End: the last screenful at most, 0 when the
  // document fits the screen.
  void limit_top() {
    int last = entries() <= TEXT_ROWS ? 0 : entries() - 24;
    top_ = std::clamp(top_, 0, std::max(0, last));
  }

  // --- drawing ---

  void put(int row, int col, uint8_t ch, uint8_t attr) { image_.at(row, col) = Cell{ch, attr}; }

  void blank_row(int row) {
    for (int c = 0; c < SCREEN_COLS; ++c) put(row, c, ' ', colour_);
  }

  void draw_heading() {
    for (int c = 0; c < SCREEN_COLS; ++c) {
      uint8_t ch = c < static_cast<int>(doc_.heading.size()) ? static_cast<uint8_t>(doc_.heading[c]) : ' ';
      put(0, c, ch, HEADING_ATTR);
    }
  }

  void draw_status() { write_status_text(status_line(top_, offset_)); }

  void write_status_text(const std::string& text) {
    for (int c = 0; c < SCREEN_COLS; ++c)
      put(STATUS_ROW, c, c < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[c]) : ' ', STATUS_ATTR);
  }

  // Draws document line `index` on a screen row, from the horizontal offset
  // on; the mark-up met on the way changes the current colour.
  void draw_line(int row, int index) {
    if (index < 0 || index >= lines()) return;
    std::string_view s = doc_.line(index);
    size_t pos = static_cast<size_t>(offset_);
    int col = 0;
    while (pos < s.size() && col < SCREEN_COLS) {
      char c = s[pos];
      if (c == '~' && pos + 1 < s.size()) {
        char next = s[pos + 1];
        if (next == '~') {
          put(row, col++, '~', colour_);
          pos += 2;
          continue;
        }
        if (next == '#') {
          pos += pos + 2 < s.size() ? 3 : 2;
          continue;
        }
        if (hex_value(next) >= 0) {
          if (pos + 2 < s.size() && hex_value(s[pos + 2]) >= 0) {
            colour_ = static_cast<uint8_t>(hex_value(next) * 16 + hex_value(s[pos + 2]));
            pos += 3;
          } else {
            ++pos;  // the tilde goes; the digits show as text
          }
          continue;
        }
      }
      put(row, col++, static_cast<uint8_t>(c), colour_);
      ++pos;
    }
  }

  void redraw() {
    for (int r = 1; r <= TEXT_ROWS; ++r) blank_row(r);
    draw_heading();
    for (int r = 1; r <= TEXT_ROWS; ++r) draw_line(r, top_ + r - 1);
    draw_status();
  }

  // Up and Down move the text rows by one and draw only the line that
  // comes into view.
  void scroll(int direction) {
    if (direction > 0) {
      for (int r = 1; r < TEXT_ROWS; ++r)
        for (int c = 0; c < SCREEN_COLS; ++c) image_.at(r, c) = image_.at(r + 1, c);
      blank_row(TEXT_ROWS);
      draw_line(TEXT_ROWS, top_ + TEXT_ROWS - 1);
    } else {
      for (int r = TEXT_ROWS; r > 1; --r)
        for (int c = 0; c < SCREEN_COLS; ++c) image_.at(r, c) = image_.at(r - 1, c);
      blank_row(1);
      draw_line(1, top_);
    }
    draw_status();
  }

  // --- searching ---

  // Looks for `pattern` in line `index` from byte `from`; the line ends at
  // its CR. Returns the position or -1.
  template <typename Match>
  int search_line(int index, size_t from, Match&& match) const {
    std::string_view s = doc_.line(index);
    for (size_t pos = from; pos < s.size(); ++pos) {
      int r = match(s, pos);
      if (r > 0) return static_cast<int>(pos);
      if (r < 0) pos += static_cast<size_t>(-r) - 1;  // skip r bytes
    }
    return -1;
  }

  // The search order: the top line from the byte after the horizontal
  // offset, the lines below to the end, then from the first line down to
  // the top line, each from its start.
  template <typename Match>
  bool search_document(int first_line, size_t first_from, Match&& match, int& line, int& pos) const {
    if (lines() == 0) return false;
    int start = std::clamp(first_line, 0, lines());
    if (start < lines()) {
      if ((pos = search_line(start, first_from, match)) >= 0) return line = start, true;
    }
    for (int i = start + 1; i < lines(); ++i)
      if ((pos = search_line(i, 0, match)) >= 0) return line = i, true;
    for (int i = 0; i <= std::min(start, lines() - 1); ++i)
      if ((pos = search_line(i, 0, match)) >= 0) return line = i, true;
    return false;
  }

  bool find_mark(char mark, int& line, int& pos) const {
    auto match = [mark](std::string_view s, size_t p) -> int {
      if (s[p] != '~' || p + 1 >= s.size()) return 0;
      if (s[p + 1] == '~') return -2;  // a literal tilde is passed over
      return s[p + 1] == '#' && p + 2 < s.size() && s[p + 2] == mark ? 1 : 0;
    };
    return search_document(top_, static_cast<size_t>(offset_) + 1, match, line, pos);
  }

  bool find_text(const std::string& wanted, int first_line, size_t first_from, int& line) const {
    std::string folded;
    for (char c : wanted) folded += ascii_upper(c);
    auto match = [&folded](std::string_view s, size_t p) -> int {
      if (s.size() - p < folded.size()) return 0;
      for (size_t i = 0; i < folded.size(); ++i)
        if (ascii_upper(s[p + i]) != folded[i]) return 0;
      return 1;
    };
    int pos = 0;
    return search_document(first_line, first_from, match, line, pos);
  }

  // Shows a prompt on the status row and edits a field after it.
  FieldEnd prompt(const char* text, int col, InputField& field) {
    write_status_text(text);
    FieldEnd end = edit_field(platform_, image_, STATUS_ROW, col, field, insert_);
    image_.cursor_visible = false;
    return end;
  }

  void find() {
    FieldEnd end = prompt("Enter string:", 15, search_);
    int line = 0;
    if (end == FieldEnd::Enter && !search_.text.empty() &&
        find_text(search_.text, top_, static_cast<size_t>(offset_) + 1, line)) {
      top_ = line;
      offset_ = 0;
    }
    redraw();
  }

  void continue_find() {
    int line = 0;
    if (search_.text.empty()) return;
    if (!find_text(search_.text, top_ + 1, 0, line)) return;
    top_ = line;
    offset_ = 0;
    redraw();
  }

  void go_to_line() {
    FieldEnd end = prompt("Enter line number:", 19, number_);
    int n = 0;
    if (end == FieldEnd::Enter && parse_line_number(number_.text, n) && n <= entries()) {
      // The top line stays on a line of the document.
      top_ = std::clamp(n - 1, 0, std::max(0, lines() - 1));
    }
    redraw();
  }

  // One to four digits, blanks around them allowed.
  static bool parse_line_number(const std::string& text, int& n) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    size_t digits = 0;
    n = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      n = n * 10 + (text[i] - '0');
      ++i;
      ++digits;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    return digits >= 1 && digits <= 4 && i == text.size();
  }

  // Writes text at the cursor as a console would: CR to the row start, LF
  // to the next row; the cells keep their colour.
  void console_text(int& row, int& col, const char* text) {
    for (const char* p = text; *p; ++p) {
      if (*p == '\r')
        col = 0;
      else if (*p == '\n')
        row = std::min(row + 1, TEXT_ROWS);
      else if (col < SCREEN_COLS)
        image_.at(row, col++).ch = static_cast<uint8_t>(*p);
    }
  }

  void print() {
    for (int r = 1; r <= TEXT_ROWS; ++r) blank_row(r);
    draw_heading();
    int row = 2, col = 0;
    console_text(row, col,
                 "  If you want to write to a file enter the file name.\r\n"
                 "  If you want to print the file enter LPT1 or LPT2\r\n\n"
                 "  ENTER: ");
    FieldEnd end = edit_field(platform_, image_, row, col, file_name_, insert_);
    image_.cursor_visible = false;
    if (end == FieldEnd::Enter) print_document_to(file_name_.text, doc_.text);
    redraw();
  }

  // On leaving, the document stays on rows 0-23; row 24 is cleared and the
  // cursor waits at the start of row 23.
  void finish() {
    for (int c = 0; c < SCREEN_COLS; ++c) put(STATUS_ROW, c, ' ', 7);
    image_.cursor_row = TEXT_ROWS;
    image_.cursor_col = 0;
    image_.cursor_visible = true;
    platform_.present(image_);
  }

  Platform& platform_;
  const Document& doc_;
  ScreenImage image_;
  int top_ = 0;
  int offset_ = 0;
  uint8_t opening_ = 7;
  uint8_t colour_ = 7;
  bool insert_ = false;
  InputField search_{63};
  InputField number_{4};
  InputField file_name_{64};
};

}  // namespace

std::string status_line(int top, int offset) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer,
                "Esc=Quit,T=Print,F=Find,C=Cont,Keys=\x18,\x19,\x1A,\x1B,PgUp,PgDn,Home,End,Row=%04d,Col=%03d",
                (top + 1) % 10000, (offset + 1) % 1000);
  std::string s = buffer;
  s.resize(SCREEN_COLS, ' ');
  return s;
}

int run_viewer(Platform& platform, const Document& doc) {
  if (!document_is_valid(doc)) {
    platform.console_write("The document of this viewer is damaged.\n");
    return 1;
  }
  platform.begin_fullscreen();
  Viewer viewer(platform, doc);
  viewer.run();
  platform.end_fullscreen();
  return 0;
}

}  // namespace qlwn::viewer
