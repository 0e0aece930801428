/*
 * Splits a text into lines by a table of byte offsets and reads single lines back through it; line
 * i runs from entry i to entry i + 1.
 */
#include "viewer/document.h"

namespace qlwn::viewer {

std::string_view Document::line(int i) const {
  if (i < 0 || i >= line_count()) return {};
  uint32_t begin = lines[i], end = lines[i + 1];
  // Offsets that do not fit the text give an empty line instead of a read past its end.
  if (begin > end || end > text.size()) return {};
  std::string_view s = text.substr(begin, end - begin);
  size_t stop = s.find_first_of("\r\n");
  return stop == std::string_view::npos ? s : s.substr(0, stop);
}

std::vector<uint32_t> build_line_table(std::string_view text) {
  size_t end = text.find(END_OF_FILE);
  if (end == std::string_view::npos) end = text.size();
  std::vector<uint32_t> table;
  size_t pos = 0;
  while (pos < end) {
    table.push_back(static_cast<uint32_t>(pos));
    size_t lf = text.find('\n', pos);
    // "ab\r\ncd" gives 0, 4, 6: a last line without LF still counts, while an LF at the very end
    // starts no further line.
    pos = lf == std::string_view::npos || lf >= end ? end : lf + 1;
  }
  table.push_back(static_cast<uint32_t>(end));
  return table;
}

bool document_is_valid(const Document& d) {
  if (d.lines.empty()) return false;
  uint32_t previous = 0;
  for (uint32_t offset : d.lines) {
    if (offset < previous || offset > d.text.size()) return false;
    previous = offset;
  }
  return true;
}

OwnedDocument make_document(std::string heading, std::string text) {
  OwnedDocument d;
  heading.resize(HEADING_WIDTH, ' ');
  d.heading = std::move(heading);
  d.text = std::move(text);
  d.table = build_line_table(d.text);
  return d;
}

}  // namespace qlwn::viewer
