// The database merge over the form: the "^" fields of a completed form, the
// records of the database (one line per field), and placing a record's
// texts into the form's fields.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "print/batch/database_reader.h"

namespace qlwn {

struct Form;

constexpr int MERGE_MAX_FIELDS = 100;
constexpr uint8_t CHAR_MERGE_FIELD = '^';

struct MergeState {
  std::string database_name;
  bool done = false;     // the last record has been read or printing stopped
  int record_index = 0;  // 0-based number of the record being printed
  int field_count = 0;   // fields found in the form, at most MERGE_MAX_FIELDS
  int line_count = 0;    // lines counted in the database
  DatabaseEncoding encoding = DatabaseEncoding::Bytes;
  // Form line and column of each field, in scan order.
  std::array<int, MERGE_MAX_FIELDS> field_line{};
  std::array<int, MERGE_MAX_FIELDS> field_column{};
};

// Finds the fields: the unprotected cells holding "^", line by line, left to
// right, the first MERGE_MAX_FIELDS of them. Sets field_count and the
// positions.
void find_merge_fields(const Form& form, MergeState& state);

// The number of records the database holds: line_count / field_count, with
// the last incomplete record counted.
int merge_record_total(const MergeState& state);

// Blanks every unprotected cell of the form (the "^" markers too), then
// writes text k from field k's cell to the right. Characters beyond the
// form's width or on protected cells are dropped; later characters may land
// on unprotected cells behind a protected one.
void place_record(Form& form, const MergeState& state, const std::vector<std::string>& texts);

// Reads the records of a database in one pass: a record is field_count
// chunks; reading stops early at the end of the data. After each record one
// chunk is read ahead; when that read meets the end of the data the record
// is the last one (a last line without a line feed is never printed then).
class RecordReader {
 public:
  RecordReader(ByteSource& source, DatabaseEncoding encoding, int field_count)
      : reader_(source, encoding), field_count_(field_count) {}

  // Reads the next record's texts (code page 437), fewer than field_count
  // at the end of the data. Returns true when this record is the last.
  bool next(std::vector<std::string>& texts);

 private:
  std::string text_of(const DatabaseChunk& chunk) const;

  DatabaseReader reader_;
  int field_count_;
  DatabaseChunk ahead_;
  bool have_ahead_ = false;
};

}  // namespace qlwn
