/*
 * Turns rows of text into form cells and back, so that a test can state a form and its expected
 * result as pictures. load_picture writes cells, flags and block corners into the form but hands
 * the cursor back, and form_picture takes it as an argument. Both rendering functions and
 * picture_text end in join, so actual and expected strings lose the same trailing characters
 * before they are compared.
 */
#include "support/form_scenario.h"

#include <stdexcept>

namespace qlwn::test {

namespace {

constexpr char CURSOR_MARK = '@';
constexpr char FIRST_MARK = '{';
constexpr char LAST_MARK = '}';

struct FlagLetter {
  char letter;
  uint8_t flags;
};
constexpr FlagLetter FLAG_LETTERS[] = {{'.', 0},
                                       {'p', CellFlags::Protected},
                                       {'b', CellFlags::Bold},
                                       {'u', CellFlags::Underline},
                                       {'1', CellFlags::Attr1},
                                       {'2', CellFlags::Attr2},
                                       {'3', CellFlags::Attr3},
                                       {'4', CellFlags::Attr4}};

uint8_t flags_of_letter(char c) {
  for (const FlagLetter& f : FLAG_LETTERS)
    if (f.letter == c) return f.flags;
  throw std::invalid_argument(std::string("unknown flag letter: ") + c);
}

char letter_of_flags(uint8_t flags) {
  // The whole byte must match one entry, so Bold and Underline together give '?', which
  // flags_of_letter does not accept back.
  for (const FlagLetter& f : FLAG_LETTERS)
    if (f.flags == flags) return f.letter;
  return '?';
}

void trim_right(std::string& s, char c) {
  while (!s.empty() && s.back() == c) s.pop_back();
}

std::string join(std::vector<std::string> rows, char trailing) {
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) {
    // A row of trailing characters alone becomes empty but keeps its line feed: "ab " and "  "
    // give "ab\n".
    trim_right(rows[i], trailing);
    if (i) out += '\n';
    out += rows[i];
  }
  return out;
}

}  // namespace

CellPos load_picture(Form& form, const Picture& rows, const Picture& flags) {
  CellPos cursor;
  bool first = false, last = false;
  EditorView& v = form.view;
  for (int line = 0; line < static_cast<int>(rows.size()); ++line) {
    int column = 0;
    for (char c : rows[line]) {
      // Marks leave `column` as it is, so it counts cells, not characters: in "de@f}" the 'f' is
      // character 3 but column 2, and takes its flag from index 2.
      if (c == CURSOR_MARK) {
        cursor = {line, column};
      } else if (c == FIRST_MARK) {
        v.block_first_line = line;
        v.block_first_column = column;
        first = true;
      } else if (c == LAST_MARK) {
        v.block_last_line = line;
        // The column has already moved past the last cell: at the '}' of "de@f}" it is 3, so 2 is
        // stored.
        v.block_last_column = column - 1;
        last = true;
      } else {
        if (!cell_in_planes(line, column)) throw std::invalid_argument("picture beyond the planes");
        form.cell(line, column).ch = static_cast<uint8_t>(c);
        uint8_t f = 0;
        if (line < static_cast<int>(flags.size()) && column < static_cast<int>(flags[line].size()))
          f = flags_of_letter(flags[line][column]);
        form.flag(line, column) = f;
        ++column;
      }
    }
  }
  // Checked only after the loop, so the cells are already written when this throws.
  if (first != last) throw std::invalid_argument("a picture marks both block corners or neither");
  if (first) v.block_marked = true;
  return cursor;
}

std::string form_picture(const Form& form, int lines, int columns, CellPos cursor) {
  const EditorView& v = form.view;
  std::vector<std::string> rows;
  for (int line = 0; line < lines; ++line) {
    std::string row;
    for (int column = 0; column < columns; ++column) {
      // A block corner under the cursor renders as "{@", so expected pictures need that order,
      // though load_picture takes either.
      if (v.block_marked && line == v.block_first_line && column == v.block_first_column) row += FIRST_MARK;
      if (cursor == CellPos{line, column}) row += CURSOR_MARK;
      row += static_cast<char>(form.cell(line, column).ch);
      if (v.block_marked && line == v.block_last_line && column == v.block_last_column) row += LAST_MARK;
    }
    rows.push_back(row);
  }
  return join(rows, ' ');
}

std::string flags_picture(const Form& form, int lines, int columns) {
  std::vector<std::string> rows;
  for (int line = 0; line < lines; ++line) {
    std::string row;
    for (int column = 0; column < columns; ++column) row += letter_of_flags(form.flag(line, column));
    rows.push_back(row);
  }
  return join(rows, '.');
}

std::string picture_text(const Picture& rows, int lines, char trailing) {
  std::vector<std::string> padded(rows.begin(), rows.end());
  // Surplus rows are kept, not cut, so an expected picture with too many of them fails to match.
  padded.resize(std::max<size_t>(padded.size(), static_cast<size_t>(lines)));
  return join(padded, trailing);
}

}  // namespace qlwn::test
