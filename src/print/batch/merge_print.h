// The ASCII database merge: a completed form whose unprotected "^" cells
// mark fields is printed once per record of a plain text file, each record
// filling the fields in order.
#pragma once

#include "print/batch/database_source.h"
#include "print/batch/merge_records.h"

namespace qlwn {

struct Program;

// The intro box, the database question and scan, the choice of the
// completed form, the field scan and the print per record.
void merge_print(Program& p);

// Asks whether a form with fields exists and for the database's name; true
// with database_name set when the file exists.
bool ask_database(Program& p, MergeState& state);

// Opens the database into `source`, checks its characters and counts its
// lines (line_count, encoding). True when it is good and the user goes on.
bool scan_database(Program& p, MergeState& state, FileSource& source);

// Finds the fields of the form in memory and shows the record count;
// field_count is 0 when there is none or the user leaves with Escape.
void scan_form_fields(Program& p, MergeState& state);

// Blanks the form's unprotected cells and places the next record into the
// fields; sets done when it is the last record.
void read_next_record(Program& p, MergeState& state, RecordReader& reader);

}  // namespace qlwn
