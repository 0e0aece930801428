// The bytes of a form file: the run-length code, the tagged records of the
// current layout (written and read), the "S" size record and the two
// old-series layouts (read only), and the header-only reading for the
// directory list. Everything here works on bytes in memory; form_file.h
// adds the files and the windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/form_model.h"

namespace qlwn {

constexpr uint8_t RUN_ESCAPE = 8;
constexpr int RUN_MAX = 255;
constexpr int RUN_MIN_CODED = 4;
constexpr size_t OLD_SERIES_HEADER = 127;
constexpr int FORM_MAX_RECORDS = 200;
constexpr int INFO_MAX_RECORDS = 10;
constexpr int FORMULA_NUMBER_BASE = 100;

// Record tags.
constexpr uint8_t TAG_VERSION = 'V';
constexpr uint8_t TAG_SIZE = 'S';
constexpr uint8_t TAG_AUTO_NUMBER = 'N';
constexpr uint8_t TAG_AUTO_DATE = 'D';
constexpr uint8_t TAG_AUTO_TIME = 'T';
constexpr uint8_t TAG_DESCRIPTION = 'I';
constexpr uint8_t TAG_PRINT_DEFAULTS = 'F';
constexpr uint8_t TAG_KEY = 'E';
constexpr uint8_t TAG_BODY = 'B';
constexpr uint8_t TAG_FORMULA = 'M';
constexpr uint8_t TAG_END = '*';
constexpr uint8_t TYPE_MASTER = 'M';
constexpr uint8_t TYPE_COMPLETED = 'C';

// Collects equal bytes into runs and writes them to `out`: 8, v, n for a
// run of 4 or more and for any run of the byte 8, else the plain bytes.
class RunEncoder {
 public:
  explicit RunEncoder(std::vector<uint8_t>& out) : out_(out) {}
  void put(uint8_t b);
  void put_span(const uint8_t* bytes, size_t n);
  // Writes out the pending run.
  void flush();
  // A record tag: the pending run first, then the tag as a plain byte.
  void tag(uint8_t t);

 private:
  std::vector<uint8_t>& out_;
  uint8_t value_ = 0;
  int count_ = 0;
};

// Reads bytes of a form file held in memory: plain bytes and run-coded ones
// from one position, with the count of copies still pending.
class FormByteReader {
 public:
  FormByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // A plain byte; false at the end of the data.
  bool raw(uint8_t& b);
  // A run-decoded byte; false at the end of the data and on a run of 0.
  bool coded(uint8_t& b);
  // n run-decoded bytes into `out`; false as coded() is.
  bool coded_span(uint8_t* out, size_t n);
  void reset_runs() { pending_ = 0; }
  size_t position() const { return pos_; }
  size_t size() const { return size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  int pending_ = 0;
  uint8_t value_ = 0;
};

// Called once per form line while the body is coded or decoded (line counted
// from 1, number of lines).
using LineProgress = std::function<void(int line, int lines)>;

// The file bytes of the form in the current layout.
std::vector<uint8_t> encode_form(const Form& form, const LineProgress& progress = {});

constexpr int FORM_READ_OK = 0;
constexpr int FORM_READ_ERROR = 1;
constexpr int FORM_FORMAT_ERROR = 2;

// What the reader met on its way, for the texts of its window.
struct FormDecodeEvents {
  std::function<void()> old_series;      // an old-series signature was found
  std::function<void()> records;         // the records of the current layout begin
  LineProgress line;                     // a body line is being read
  std::function<void()> print_defaults;  // a print defaults block was read
  std::function<void()> formulas;        // the first formula record
};

// Reads a whole form file into the form: settings, characters and flags
// inside the form's size (the colour bytes are left to the caller). The form
// is expected to be reset and blanked. Returns FORM_READ_OK or
// FORM_FORMAT_ERROR; a malformed file never writes outside the planes.
int decode_form(const std::vector<uint8_t>& bytes, Form& form, const FormDecodeEvents& events = {});

// The header of a form file as the directory list shows it.
struct FormInfo {
  int lines = 0;
  int columns = 0;
  PrintDefaults print_defaults = PrintDefaults::defaults();
  std::string description = "Old form.  No description yet!";
};

// Fills `info` from the header records of a form file; `wrong_tag` is called
// for each byte that is no known tag.
void decode_form_info(const std::vector<uint8_t>& bytes, FormInfo& info,
                      const std::function<void(uint8_t)>& wrong_tag = {});

}  // namespace qlwn
