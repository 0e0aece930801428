/*
 * Finds where the fields are, cuts the database into records and writes each record into the form.
 * The positions are stored in MergeState before the first record is placed, because placing it
 * erases the "^" markers; after that the state is the only record of where the fields were.
 */
#include "print/batch/merge_records.h"

#include <algorithm>

#include "forms/form_model.h"

namespace qlwn {

void find_merge_fields(const Form& form, MergeState& state) {
  state.field_count = 0;
  int lines = std::min(form.settings.lines, FORM_MAX_LINES);
  int columns = std::min(form.settings.columns, FORM_MAX_COLUMNS);
  for (int line = 0; line < lines; ++line)
    for (int column = 0; column < columns; ++column) {
      if (form.cell(line, column).ch != CHAR_MERGE_FIELD || (form.flag(line, column) & CellFlags::Protected)) continue;
      // Tested only when a further field turns up, which keeps the writes below inside the arrays.
      if (state.field_count == MERGE_MAX_FIELDS) return;
      state.field_line[state.field_count] = line;
      state.field_column[state.field_count] = column;
      ++state.field_count;
    }
}

int merge_record_total(const MergeState& state) {
  if (state.field_count <= 0) return 0;
  // Adding field_count - 1 rounds the division up: 10 lines and 3 fields give 12 / 3 = 4.
  return (state.line_count + state.field_count - 1) / state.field_count;
}

void place_record(Form& form, const MergeState& state, const std::vector<std::string>& texts) {
  int lines = std::min(form.settings.lines, FORM_MAX_LINES);
  int columns = std::min(form.settings.columns, FORM_MAX_COLUMNS);
  for (int line = 0; line < lines; ++line)
    for (int column = 0; column < columns; ++column)
      if (!(form.flag(line, column) & CellFlags::Protected)) form.cell(line, column).ch = CHAR_BLANK;
  // A short last record fills the first fields; the others stay blank from the loop above.
  int fields = std::min<int>(state.field_count, static_cast<int>(texts.size()));
  for (int k = 0; k < fields; ++k) {
    int line = state.field_line[k];
    if (line < 0 || line >= lines) continue;
    const std::string& text = texts[k];
    for (size_t c = 0; c < text.size(); ++c) {
      int column = state.field_column[k] + static_cast<int>(c);
      if (column >= columns) break;
      // The skipped character is lost, not moved. With a field at column 10 and column 12
      // protected, "ABCD" puts A and B at 10 and 11, drops C and puts D at 13.
      if (form.flag(line, column) & CellFlags::Protected) continue;
      form.cell(line, column).ch = static_cast<uint8_t>(text[c]);
    }
  }
}

std::string RecordReader::text_of(const DatabaseChunk& chunk) const {
  std::string text;
  text.reserve(chunk.chars.size());
  for (char32_t c : chunk.chars) text.push_back(static_cast<char>(database_char_cp437(c, reader_.encoding())));
  return text;
}

bool RecordReader::next(std::vector<std::string>& texts) {
  texts.clear();
  DatabaseChunk chunk;
  for (int k = 0; k < field_count_; ++k) {
    if (k == 0 && have_ahead_) {
      texts.push_back(text_of(ahead_));
      have_ahead_ = false;
      continue;
    }
    // The end is tested first because next would clear the chunk and return false anyway.
    if (reader_.at_end() || !reader_.next(chunk)) break;
    texts.push_back(text_of(chunk));
  }
  // The chunk read ahead starts the next record.
  have_ahead_ = !reader_.at_end() && reader_.next(ahead_);
  return reader_.at_end();
}

}  // namespace qlwn
