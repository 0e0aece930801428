// Feeds arbitrary bytes to the import reader: decoding (UTF-8 or bytes),
// line splitting and placement at a position taken from the input. Lines
// never exceed their limit, decoding never grows the text, and placement
// never writes outside the target or into a protected cell.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "editor/transfer/text_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  static qlwn::Form form;
  qlwn::BlockRect target;
  target.first_line = data[0] % qlwn::FORM_MAX_LINES;
  target.first_column = data[1] % qlwn::FORM_MAX_COLUMNS;
  target.last_line = target.first_line + data[2] % 8;
  target.last_column = target.first_column + data[3];
  std::vector<uint8_t> bytes(data + 4, data + size);

  std::string text = qlwn::import_decode(bytes, size % 2 == 0);
  if (text.size() > bytes.size()) std::abort();
  auto lines = qlwn::import_split_lines(text);
  for (const auto& line : lines)
    if (line.size() > qlwn::IMPORT_LINE_MAX) std::abort();

  for (int c = 0; c < qlwn::FORM_MAX_COLUMNS; ++c) form.flag(target.first_line, c) = (c % 3 == 0) ? 0x40 : 0;
  auto before = form.chars;
  int written = qlwn::import_place(form, lines, target);
  if (written < 0 || written > target.last_line - target.first_line + 1) std::abort();
  for (int i = 0; i < qlwn::FORM_CELLS; ++i) {
    int line = i / qlwn::FORM_MAX_COLUMNS, column = i % qlwn::FORM_MAX_COLUMNS;
    bool inside = line >= target.first_line && line <= target.last_line && column >= target.first_column &&
                  column <= target.last_column;
    bool protected_cell = form.flags[i] & 0x40;
    if ((!inside || protected_cell) && !(form.chars[i] == before[i])) std::abort();
  }
  return 0;
}
