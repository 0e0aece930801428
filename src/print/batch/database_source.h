// Where the records of a merge database come from: bytes read in blocks from
// one open file, or from memory (tests). A source can start over, so that a
// database is checked and then read with the same reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qlwn {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `n` bytes; 0 at the end of the data (or on a read error).
  virtual size_t read(uint8_t* out, size_t n) = 0;
  // Starts again at the first byte; false when that is not possible.
  virtual bool rewind() = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  size_t read(uint8_t* out, size_t n) override;
  bool rewind() override {
    at_ = 0;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// A regular file, opened without blocking (a FIFO or device is refused).
class FileSource : public ByteSource {
 public:
  FileSource() = default;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  ~FileSource() override;

  // Opens `path`; false when it cannot be opened or is not a regular file.
  bool open(const std::string& path);
  bool is_open() const { return fd_ >= 0; }
  size_t read(uint8_t* out, size_t n) override;
  bool rewind() override;

 private:
  int fd_ = -1;
};

}  // namespace qlwn
