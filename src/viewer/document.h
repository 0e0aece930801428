// The document a viewer build shows: an 80-column heading, the text (lines
// ending in CR LF, perhaps closed by Ctrl+Z) and its line table, which holds
// the offset of the first byte of every line and, as its last entry, the
// offset of the end of the text (or of the closing Ctrl+Z).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qlwn::viewer {

constexpr int HEADING_WIDTH = 80;
constexpr char END_OF_FILE = 26;  // Ctrl+Z

struct Document {
  std::string_view heading;
  std::string_view text;
  std::span<const uint32_t> lines;  // entries: number of lines + 1

  // Number of lines (entries - 1); 0 for an empty or malformed table.
  int line_count() const { return lines.empty() ? 0 : static_cast<int>(lines.size()) - 1; }
  int entries() const { return static_cast<int>(lines.size()); }
  // The bytes of line i up to (not including) its CR or LF; empty when i is
  // not a line of the document.
  std::string_view line(int i) const;
};

// Offsets of the first byte of each line, then the end of the text. Lines
// end with LF (a CR before it belongs to the line ending); a Ctrl+Z ends the
// text.
std::vector<uint32_t> build_line_table(std::string_view text);

// Whether the table fits the text: at least one entry, never decreasing,
// every offset within the text.
bool document_is_valid(const Document& d);

// A document built at run time (tests, the embedding tool).
struct OwnedDocument {
  std::string heading;
  std::string text;
  std::vector<uint32_t> table;
  Document view() const { return Document{heading, text, table}; }
};
OwnedDocument make_document(std::string heading, std::string text);

// The document compiled into this build.
Document embedded_document();

}  // namespace qlwn::viewer
