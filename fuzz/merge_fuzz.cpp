// Reads random bytes as a merge database into a small completed form with
// "^" fields and checks what must always hold: the scan and the record
// reader agree on the encoding and, for data the scan accepts, on the number
// of records; no text is longer than a chunk, and placing a record never
// changes a protected cell or writes past the form's width.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_model.h"
#include "print/batch/database_reader.h"
#include "print/batch/merge_records.h"

using namespace qlwn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static Form* form = new Form();  // planes are large; built once and reset below
  // First byte: the number of fields (1 to 8) and where the protected cells go.
  const int fields = 1 + data[0] % 8;
  const int lines = 10;
  const int columns = 20;
  form->settings.lines = lines;
  form->settings.columns = columns;
  for (int l = 0; l < lines + 1; ++l)
    for (int c = 0; c < columns + 1; ++c) {
      form->cell(l, c).ch = ' ';
      form->flag(l, c) = (l * 3 + c + data[0]) % 7 == 0 ? CellFlags::Protected : 0;
    }
  for (int k = 0; k < fields; ++k) {
    form->cell(k, 2 * k).ch = CHAR_MERGE_FIELD;
    form->flag(k, 2 * k) = 0;
  }
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  MemorySource source(bytes);
  DatabaseScan scan = scan_database_source(source);
  if (!source.rewind()) std::abort();
  const bool accepted = scan.invalid_line == 0;

  MergeState state;
  find_merge_fields(*form, state);
  if (state.field_count != fields) std::abort();
  state.line_count = scan.line_count;
  state.encoding = scan.encoding;

  const Form before = *form;
  RecordReader reader(source, scan.encoding, state.field_count);
  std::vector<std::string> texts;
  int records = 0;
  for (;;) {
    texts.clear();
    bool last = reader.next(texts);
    if (texts.size() > static_cast<size_t>(fields)) std::abort();
    for (const std::string& t : texts)
      if (t.size() > static_cast<size_t>(DATABASE_CHUNK_MAX)) std::abort();
    place_record(*form, state, texts);
    for (int l = 0; l <= lines; ++l)
      for (int c = 0; c <= columns; ++c) {
        bool inside = l < lines && c < columns;
        bool kept = (before.flag(l, c) & CellFlags::Protected) || !inside;
        if (kept && form->cell(l, c).ch != before.cell(l, c).ch) std::abort();
      }
    ++records;
    if (last || texts.empty()) break;
    // Every record but the last holds whole lines the scan counted. The scan
    // stops at the first invalid character and the merge then reads no
    // record, so only the count of accepted data holds every line.
    if (accepted && records * fields > scan.line_count + fields) std::abort();
  }
  // The merge shows the count as its record total: accepted data with a
  // counted line makes that many forms (data without one still reads one
  // record, empty or the last line without a line feed).
  if (accepted && scan.line_count > 0 && records != merge_record_total(state)) std::abort();
  return 0;
}
