/*
 * Translates between a form in memory and the bytes of its file. The encoder writes header records
 * as plain bytes, then the body and formulas through one run-length encoder, and ends with an end
 * tag. The decoder first looks for an old-series signature; without one it walks the tagged
 * records, reading headers raw and the body and formulas run-decoded. Both sides must agree on
 * which bytes are run-coded and on the limits, since the decoder refuses out-of-range sizes,
 * fields, formats and formulas. The directory list uses a shorter walk that picks out a few
 * headers and stops at the body.
 */
#include "forms/form_file_codec.h"

#include <algorithm>
#include <tuple>

namespace qlwn {

namespace {

// Counts, not highest values: a date format runs from 0 to 12 and a time format from 0 to 3.
constexpr int DATE_FORMATS = 13;
constexpr int TIME_FORMATS = 4;

bool is_digit(uint8_t c) { return c >= '0' && c <= '9'; }

// The digit bytes of the auto number as the cells of the form hold them.
std::string auto_number_digits(const Form& form) {
  const AutoNumberField& n = form.settings.auto_number;
  std::string digits;
  // The same clamp as in encode_form, so the number of digits returned equals the width byte
  // written before them.
  int width = std::clamp(n.width, AUTO_NUMBER_MIN_WIDTH, AUTO_NUMBER_MAX_WIDTH);
  for (int i = 0; i < width; ++i) {
    int line = n.line - 1, column = n.column - 1 + i;
    uint8_t c = cell_in_planes(line, column) ? form.cell(line, column).ch : 0;
    // The record must hold exactly `width` digits, so a cell that is no digit, or lies outside the
    // planes, gives '0': cells "12 4" become "1204".
    digits += static_cast<char>(is_digit(c) ? c : '0');
  }
  return digits;
}

// Writes a length byte and then the text, cut to `limit`. The limit must not exceed 255, or the
// length would not fit its byte.
void put_text(std::vector<uint8_t>& out, const std::string& text, size_t limit) {
  size_t n = std::min(text.size(), limit);
  out.push_back(static_cast<uint8_t>(n));
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
}

bool valid_size(int lines, int columns) {
  return lines >= FORM_MIN_LINES && lines <= FORM_MAX_LINES && columns >= FORM_MIN_COLUMNS &&
         columns <= FORM_MAX_COLUMNS;
}

// Takes line and column counted from 1, as the field records hold them.
bool field_inside(const FormSettings& s, int line, int column) {
  return line >= 1 && line <= s.lines && column >= 1 && column <= s.columns;
}

// Reads a length byte and that many bytes; keeps at most `limit` of them.
bool read_text(FormByteReader& in, std::string& text, size_t limit) {
  uint8_t n;
  if (!in.raw(n)) return false;
  text.clear();
  for (int i = 0; i < n; ++i) {
    uint8_t c;
    if (!in.raw(c)) return false;
    // Bytes beyond the limit are still consumed, so that the reader ends up on the next tag: with
    // a length of 80 and a limit of 60, the last 20 are read and dropped.
    if (text.size() < limit) text += static_cast<char>(c);
  }
  return true;
}

bool read_bytes(FormByteReader& in, uint8_t* out, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (!in.raw(out[i])) return false;
  return true;
}

bool skip(FormByteReader& in, size_t n) {
  uint8_t b;
  for (size_t i = 0; i < n; ++i)
    if (!in.raw(b)) return false;
  return true;
}

// The size is in the first two bytes and the cells follow the fixed header, line by line. A master
// has one byte for each cell, a completed form a character and a second byte that decides the
// protection. In a completed form of 80 columns the second line thus starts at 127 + 160 = 287.
// The caller's signature check guarantees that bytes 0 and 1 exist.
int decode_old_series(const std::vector<uint8_t>& bytes, Form& form, bool completed) {
  FormSettings& s = form.settings;
  s.origin = completed ? ORIGIN_OLD_COMPLETED : ORIGIN_OLD_MASTER;
  s.type = completed ? FORM_COMPLETED : FORM_MASTER;
  int lines = bytes[0], columns = bytes[1];
  if (!valid_size(lines, columns)) return FORM_FORMAT_ERROR;
  s.lines = lines;
  s.columns = columns;
  size_t cell_bytes = completed ? 2 : 1;
  size_t pos = OLD_SERIES_HEADER;
  for (int line = 0; line < lines; ++line)
    for (int column = 0; column < columns; ++column) {
      if (pos + cell_bytes > bytes.size()) return FORM_FORMAT_ERROR;
      form.cell(line, column).ch = bytes[pos];
      // The test of `completed` comes first because the bounds check above covers only one byte
      // for a master's cell; looking at the next byte could pass the end of the data.
      form.flag(line, column) = completed && bytes[pos + 1] == 14 ? CellFlags::Protected : 0;
      pos += cell_bytes;
    }
  return FORM_READ_OK;
}

// Reads one tag at a time until the end tag or the record limit; running out of bytes earlier is a
// format error. What was stored before an error stays in the form. The first record is a size
// record, which decode_form has checked, so the body knows its dimensions.
int decode_records(const std::vector<uint8_t>& bytes, Form& form, const FormDecodeEvents& events) {
  FormSettings& s = form.settings;
  FormByteReader in(bytes.data(), bytes.size());
  bool ended = false;
  bool formulas_seen = false;
  for (int record = 0; record < FORM_MAX_RECORDS && !ended; ++record) {
    uint8_t tag;
    if (!in.raw(tag)) return FORM_FORMAT_ERROR;
    switch (tag) {
      case TAG_VERSION:
      case TAG_SIZE: {
        // Both tags share the size layout; 'V' only has a version byte in front. 'V', 3, 20, 80,
        // 'M' is version 3 with 20 lines, 80 columns, master.
        if (tag == TAG_VERSION) {
          s.origin = ORIGIN_VERSION;
          if (!in.raw(s.version)) return FORM_FORMAT_ERROR;
        }
        uint8_t lines, columns, type;
        if (!in.raw(lines) || !in.raw(columns) || !in.raw(type)) return FORM_FORMAT_ERROR;
        if (!valid_size(lines, columns)) return FORM_FORMAT_ERROR;
        s.lines = lines;
        s.columns = columns;
        // Any type byte other than 'M' makes the form a completed one.
        s.type = type == TYPE_MASTER ? FORM_MASTER : FORM_COMPLETED;
        break;
      }
      case TAG_AUTO_NUMBER: {
        AutoNumberField& n = s.auto_number;
        uint8_t line, column, width;
        if (!in.raw(line) || !in.raw(column) || !in.raw(width)) return FORM_FORMAT_ERROR;
        if (width < AUTO_NUMBER_MIN_WIDTH || width > AUTO_NUMBER_MAX_WIDTH) return FORM_FORMAT_ERROR;
        n.present = true;
        n.line = line;
        n.column = column;
        n.width = width;
        // Taken before the digits are read, so it is the offset of the first digit in the file.
        n.file_position = static_cast<uint32_t>(in.position());
        n.digits.clear();
        for (int i = 0; i < width; ++i) {
          uint8_t d;
          if (!in.raw(d)) return FORM_FORMAT_ERROR;
          n.digits += static_cast<char>(d);
        }
        break;
      }
      case TAG_AUTO_DATE:
      case TAG_AUTO_TIME: {
        AutoField& f = tag == TAG_AUTO_DATE ? s.auto_date : s.auto_time;
        uint8_t line, column, format;
        if (!in.raw(line) || !in.raw(column) || !in.raw(format)) return FORM_FORMAT_ERROR;
        if (format >= (tag == TAG_AUTO_DATE ? DATE_FORMATS : TIME_FORMATS)) return FORM_FORMAT_ERROR;
        f = AutoField{true, line, column, format};
        break;
      }
      case TAG_DESCRIPTION:
        if (!read_text(in, s.description, DESCRIPTION_MAX_LENGTH)) return FORM_FORMAT_ERROR;
        break;
      case TAG_PRINT_DEFAULTS: {
        uint8_t block[PrintDefaults::SIZE];
        if (!read_bytes(in, block, sizeof block)) return FORM_FORMAT_ERROR;
        s.print_defaults = PrintDefaults::from_bytes(block);
        if (events.print_defaults) events.print_defaults();
        break;
      }
      case TAG_KEY:
        s.encrypted = true;
        if (!read_text(in, s.stored_key, STORED_KEY_MAX_LENGTH)) return FORM_FORMAT_ERROR;
        break;
      case TAG_BODY:
        // Starts the body with no copies left over from an earlier run. Within the body the count
        // must carry on, because a run may go from a line's characters into its flags and on into
        // the next line.
        in.reset_runs();
        for (int line = 0; line < s.lines; ++line) {
          if (events.line) events.line(line + 1, s.lines);
          uint8_t text[FORM_MAX_COLUMNS];
          bool ok = in.coded_span(text, static_cast<size_t>(s.columns));
          FormCell* cells = &form.cell(line, 0);
          for (int column = 0; column < s.columns; ++column) cells[column].ch = text[column];
          if (!ok || !in.coded_span(&form.flag(line, 0), static_cast<size_t>(s.columns))) return FORM_FORMAT_ERROR;
        }
        break;
      case TAG_FORMULA: {
        if (!formulas_seen && events.formulas) events.formulas();
        formulas_seen = true;
        s.has_formulas = true;
        uint8_t number, length;
        // Number, length and text all went through the run encoder, so raw reads would fail here:
        // a length of 8, for example, is stored as 8, 8, 1.
        if (!in.coded(number) || !in.coded(length)) return FORM_FORMAT_ERROR;
        if (number <= FORMULA_NUMBER_BASE || number > FORMULA_NUMBER_BASE + FORMULA_COUNT) return FORM_FORMAT_ERROR;
        if (length > FORMULA_MAX_LENGTH) return FORM_FORMAT_ERROR;
        std::string text;
        for (int i = 0; i < length; ++i) {
          uint8_t c;
          if (!in.coded(c)) return FORM_FORMAT_ERROR;
          text += static_cast<char>(c);
        }
        // Stored numbers start at 101, so 103 fills formulas[2]. The range check above keeps the
        // index inside the array; a repeated number replaces the earlier text.
        s.formulas[number - FORMULA_NUMBER_BASE - 1] = text;
        break;
      }
      case TAG_END: ended = true; break;
      default: return FORM_FORMAT_ERROR;
    }
  }
  // The auto fields must lie inside the form as it finally stands.
  if (s.auto_number.present && !field_inside(s, s.auto_number.line, s.auto_number.column)) return FORM_FORMAT_ERROR;
  if (s.auto_date.present && !field_inside(s, s.auto_date.line, s.auto_date.column)) return FORM_FORMAT_ERROR;
  if (s.auto_time.present && !field_inside(s, s.auto_time.line, s.auto_time.column)) return FORM_FORMAT_ERROR;
  return FORM_READ_OK;
}

// `kind` must have three characters; they are compared with bytes 6 to 8. The size test also lets
// callers read bytes 0 and 1 after a match.
bool old_series_signature(const std::vector<uint8_t>& bytes, const char* kind) {
  return bytes.size() >= 9 && bytes[6] == kind[0] && bytes[7] == kind[1] && bytes[8] == kind[2];
}

}  // namespace

void RunEncoder::put(uint8_t b) { put_span(&b, 1); }

// Extends the pending run as far as equal bytes and the room up to 255 allow. 300 spaces give 8,
// 32, 255 at once and leave 45 pending until another byte, a tag or flush() writes them. A full
// run is flushed immediately, so there is room for at least one byte on each turn and the loop
// always advances.
void RunEncoder::put_span(const uint8_t* bytes, size_t n) {
  size_t i = 0;
  while (i < n) {
    uint8_t b = bytes[i];
    if (count_ > 0 && b != value_) flush();
    if (count_ == 0) value_ = b;
    size_t room = static_cast<size_t>(RUN_MAX - count_);
    size_t j = i;
    while (j < n && j - i < room && bytes[j] == b) ++j;
    count_ += static_cast<int>(j - i);
    i = j;
    if (count_ == RUN_MAX) flush();
  }
}

void RunEncoder::flush() {
  if (count_ == 0) return;
  // A coded run takes three bytes, so coding saves space from four copies on. The byte 8 is coded
  // even when single, as 8, 8, 1, since the reader would take a plain 8 for the start of a run.
  if (count_ >= RUN_MIN_CODED || value_ == RUN_ESCAPE) {
    out_.push_back(RUN_ESCAPE);
    out_.push_back(value_);
    out_.push_back(static_cast<uint8_t>(count_));
  } else {
    for (int k = 0; k < count_; ++k) out_.push_back(value_);
  }
  count_ = 0;
}

void RunEncoder::tag(uint8_t t) {
  flush();
  out_.push_back(t);
}

// Takes the next stored byte even while copies of a run are pending; only the coded readers use
// those up.
bool FormByteReader::raw(uint8_t& b) {
  if (pos_ >= size_) return false;
  b = data_[pos_++];
  return true;
}

bool FormByteReader::coded_span(uint8_t* out, size_t n) {
  size_t i = 0;
  while (i < n) {
    if (pending_ > 0) {
      // Hands out pending copies first, as many as fit. With 45 pending and 10 wanted, 35 remain
      // for the next call.
      size_t k = std::min(static_cast<size_t>(pending_), n - i);
      std::fill(out + i, out + i + k, value_);
      pending_ -= static_cast<int>(k);
      i += k;
      continue;
    }
    if (pos_ >= size_) return false;
    uint8_t b = data_[pos_++];
    if (b != RUN_ESCAPE) {
      out[i++] = b;
      continue;
    }
    // Value and count must both be there, and a count of 0 is refused. The full count becomes
    // pending, and the next turn of the loop writes the copies out.
    if (size_ - pos_ < 2 || data_[pos_ + 1] == 0) return false;
    value_ = data_[pos_];
    pending_ = data_[pos_ + 1];
    pos_ += 2;
  }
  return true;
}

bool FormByteReader::coded(uint8_t& b) {
  if (pending_ > 0) {
    --pending_;
    b = value_;
    return true;
  }
  if (!raw(b)) return false;
  if (b != RUN_ESCAPE) return true;
  uint8_t count;
  if (!raw(value_) || !raw(count) || count == 0) return false;
  // One less than the count, because this call returns the first copy itself: 8, 32, 5 yields a 32
  // and leaves four.
  pending_ = count - 1;
  b = value_;
  return true;
}

std::vector<uint8_t> encode_form(const Form& form, const LineProgress& progress) {
  const FormSettings& s = form.settings;
  // Keeps the loops below inside the planes and the written size within what valid_size accepts.
  int lines = std::clamp(s.lines, FORM_MIN_LINES, FORM_MAX_LINES);
  int columns = std::clamp(s.columns, FORM_MIN_COLUMNS, FORM_MAX_COLUMNS);
  std::vector<uint8_t> out;
  // Room for the worst case: every body byte an 8 on its own (3 bytes).
  out.reserve(static_cast<size_t>(lines) * columns * 6 + 8192);
  // Must be the first record: decode_form refuses a file of this layout that starts with any tag
  // other than 'V' or 'S'.
  out.insert(out.end(), {TAG_VERSION, s.version, static_cast<uint8_t>(lines), static_cast<uint8_t>(columns),
                         s.type == FORM_MASTER ? TYPE_MASTER : TYPE_COMPLETED});
  // A field that a resize left outside the form is not written: the reader
  // refuses such fields.
  auto inside = [&](int line, int column) { return line >= 1 && line <= lines && column >= 1 && column <= columns; };
  if (s.auto_number.present && inside(s.auto_number.line, s.auto_number.column)) {
    const AutoNumberField& n = s.auto_number;
    int width = std::clamp(n.width, AUTO_NUMBER_MIN_WIDTH, AUTO_NUMBER_MAX_WIDTH);
    out.insert(out.end(), {TAG_AUTO_NUMBER, static_cast<uint8_t>(n.line), static_cast<uint8_t>(n.column),
                           static_cast<uint8_t>(width)});
    // Taken from the cells and not from the field's own digits, so the record agrees with the body
    // written below.
    std::string digits = auto_number_digits(form);
    out.insert(out.end(), digits.begin(), digits.end());
  }
  // The format is clamped because the reader rejects one out of range: a date format of 13 is
  // written as 12.
  for (auto [tag, field, formats] :
       {std::tuple{TAG_AUTO_DATE, &s.auto_date, DATE_FORMATS}, {TAG_AUTO_TIME, &s.auto_time, TIME_FORMATS}})
    if (field->present && inside(field->line, field->column))
      out.insert(out.end(), {tag, static_cast<uint8_t>(field->line), static_cast<uint8_t>(field->column),
                             static_cast<uint8_t>(std::clamp(field->format, 0, formats - 1))});
  // The headers have to precede the body, where decode_form_info stops. Its limit of ten records
  // suffices: at most it meets the version, the type byte, number, date, time, description, print
  // defaults and key, then the body tag.
  out.push_back(TAG_DESCRIPTION);
  put_text(out, s.description, DESCRIPTION_MAX_LENGTH);
  out.push_back(TAG_PRINT_DEFAULTS);
  auto block = s.print_defaults.to_bytes();
  out.insert(out.end(), block.begin(), block.end());
  if (s.encrypted) {
    out.push_back(TAG_KEY);
    put_text(out, s.stored_key, STORED_KEY_MAX_LENGTH);
  }

  // From here on `out` is written only through the encoder. A byte pushed directly would land
  // ahead of a run still pending.
  RunEncoder run(out);
  run.tag(TAG_BODY);
  for (int line = 0; line < lines; ++line) {
    if (progress) progress(line + 1, lines);
    uint8_t bytes[FORM_MAX_COLUMNS];
    const FormCell* cells = &form.cell(line, 0);
    for (int column = 0; column < columns; ++column) bytes[column] = cells[column].ch;
    run.put_span(bytes, static_cast<size_t>(columns));
    const uint8_t* flags = &form.flags[static_cast<size_t>(cell_index(line, 0))];
    // The reserved flag bit is left out of the file.
    for (int column = 0; column < columns; ++column) bytes[column] = flags[column] & ~CellFlags::Reserved;
    run.put_span(bytes, static_cast<size_t>(columns));
  }
  if (s.has_formulas) {
    for (int i = 0; i < FORMULA_COUNT; ++i) {
      const std::string& text = s.formulas[i];
      // Empty formulas get no record; the number in each record tells the reader which slot it
      // belongs to, so gaps do no harm.
      if (text.empty()) continue;
      size_t length = std::min(text.size(), FORMULA_MAX_LENGTH);
      run.tag(TAG_FORMULA);
      run.put(static_cast<uint8_t>(FORMULA_NUMBER_BASE + i + 1));
      run.put(static_cast<uint8_t>(length));
      for (size_t k = 0; k < length; ++k) run.put(static_cast<uint8_t>(text[k]));
    }
  }
  // Also flushes the last run, which would otherwise be missing from the file.
  run.tag(TAG_END);
  return out;
}

int decode_form(const std::vector<uint8_t>& bytes, Form& form, const FormDecodeEvents& events) {
  // Checked before the tags because byte 0 of an old-series file is its line count, not a tag.
  bool old_master = old_series_signature(bytes, "FRM");
  if (old_master || old_series_signature(bytes, "FOF")) {
    if (events.old_series) events.old_series();
    return decode_old_series(bytes, form, !old_master);
  }
  if (bytes.empty() || (bytes[0] != TAG_VERSION && bytes[0] != TAG_SIZE)) return FORM_FORMAT_ERROR;
  // Holds for a file that starts with 'S'; a version record replaces it during decoding.
  form.settings.origin = ORIGIN_NO_VERSION;
  if (events.records) events.records();
  return decode_records(bytes, form, events);
}

void decode_form_info(const std::vector<uint8_t>& bytes, FormInfo& info,
                      const std::function<void(uint8_t)>& wrong_tag) {
  // A size the form reader would refuse is not shown: the list leaves it
  // blank, and the headers after it are not trusted either.
  if (old_series_signature(bytes, "FRM") || old_series_signature(bytes, "FOF")) {
    if (!valid_size(bytes[0], bytes[1])) return;
    info.lines = bytes[0];
    info.columns = bytes[1];
    return;
  }
  if (bytes.empty() || (bytes[0] != TAG_VERSION && bytes[0] != TAG_SIZE)) return;
  FormByteReader in(bytes.data(), bytes.size());
  // Returning early keeps what has been filled in so far. The limit counts every byte taken as a
  // tag, known or not, so at most ten wrong bytes are reported.
  for (int record = 0; record < INFO_MAX_RECORDS; ++record) {
    uint8_t tag;
    if (!in.raw(tag)) return;
    switch (tag) {
      case TAG_BODY: return;
      case TAG_VERSION:
      case TAG_SIZE: {
        uint8_t lines, columns;
        if (tag == TAG_VERSION && !skip(in, 1)) return;
        if (!in.raw(lines) || !in.raw(columns)) return;
        if (!valid_size(lines, columns)) {
          // Clears a size that an earlier record may have set.
          info.lines = info.columns = 0;
          return;
        }
        info.lines = lines;
        info.columns = columns;
        break;
      }
      // The size case above leaves the type byte unread, so it turns up here as the next tag and
      // is passed over.
      case TYPE_COMPLETED:
      case TYPE_MASTER: break;
      case TAG_DESCRIPTION:
        // A description record of length 0 replaces the default text with an empty one.
        if (!read_text(in, info.description, DESCRIPTION_MAX_LENGTH)) return;
        break;
      case TAG_PRINT_DEFAULTS: {
        uint8_t block[PrintDefaults::SIZE];
        if (!read_bytes(in, block, sizeof block)) return;
        info.print_defaults = PrintDefaults::from_bytes(block);
        break;
      }
      case TAG_AUTO_DATE:
      case TAG_AUTO_TIME:
        // Line, column and format.
        if (!skip(in, 3)) return;
        break;
      case TAG_AUTO_NUMBER: {
        uint8_t width;
        // Line and column are skipped, then as many digits as the width byte says.
        if (!skip(in, 2) || !in.raw(width) || !skip(in, width)) return;
        break;
      }
      case TAG_KEY: {
        uint8_t n;
        if (!in.raw(n) || !skip(in, n)) return;
        break;
      }
      default:
        // With no known length to skip, the walk goes on at the very next byte.
        if (wrong_tag) wrong_tag(tag);
        break;
    }
  }
}

}  // namespace qlwn
