// Reading a merge database (a plain text file) in chunks: a chunk ends after
// a line feed, at the end of the data, or after 256 characters. A file that
// is valid UTF-8 and holds non-ASCII characters is read as UTF-8 and its
// characters turned into code page 437; any other file is read byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print/batch/database_source.h"

namespace qlwn {

constexpr int DATABASE_CHUNK_MAX = 256;

enum class DatabaseEncoding { Bytes, Utf8 };

// One chunk. Its characters are byte values (Bytes) or Unicode code points
// (Utf8), without the line feeds and carriage returns that end it.
struct DatabaseChunk {
  std::u32string chars;
  // The read stopped because the data ran out (no line feed, not cut at 256
  // characters): the chunk is the end of a last line without a line feed.
  bool reached_end = false;
};

// Whether a character may stand in a database: line feed, carriage return,
// the DOS end-of-file mark 26, 32 to 126 and 176 to 238 as bytes; as UTF-8
// the same ASCII characters and every non-ASCII character that code page 437
// has at 128 or above.
bool database_char_valid(char32_t c, DatabaseEncoding encoding);

// The code page 437 byte written into the form for a database character
// ("?" for a character code page 437 lacks).
uint8_t database_char_cp437(char32_t c, DatabaseEncoding encoding);

// Utf8 when the whole source is valid UTF-8 and holds a byte of 128 or more,
// else Bytes. Reads the source to its end.
DatabaseEncoding detect_database_encoding(ByteSource& source);

class DatabaseReader {
 public:
  DatabaseReader(ByteSource& source, DatabaseEncoding encoding) : source_(source), encoding_(encoding) {}

  // Reads the next chunk; false (and `out` empty) when no character is left.
  // After a chunk that reached the end, the next call returns false.
  bool next(DatabaseChunk& out);
  // Whether a read has met the end of the data.
  bool at_end() const { return ended_; }
  DatabaseEncoding encoding() const { return encoding_; }

 private:
  // The next byte, or -1 at the end of the data.
  int next_byte();
  // The next character (a byte, or a decoded UTF-8 sequence), -1 at the end.
  int32_t next_char();

  ByteSource& source_;
  DatabaseEncoding encoding_;
  uint8_t buffer_[1 << 16];
  size_t have_ = 0;
  size_t at_ = 0;
  bool ended_ = false;
  bool started_ = false;  // a UTF-8 byte order mark is skipped at the start
};

// What scanning a database found.
struct DatabaseScan {
  DatabaseEncoding encoding = DatabaseEncoding::Bytes;
  int line_count = 0;         // chunks that end with a line feed or are cut at 256 characters
  char32_t invalid_char = 0;  // the first invalid character (byte value or code point)
  int invalid_line = 0;       // its chunk, from 1; 0 when every character is valid
};

// Chooses the encoding, then counts the chunks and finds the first invalid
// character (the end of each chunk's line, line feeds and carriage returns,
// is not checked).
DatabaseScan scan_database_source(ByteSource& source);

}  // namespace qlwn
