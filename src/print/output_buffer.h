// The bytes a print job has built but not yet handed to the sink, and the
// writer a driver builds one line with. A line's bytes go straight into the
// buffer through a local pointer: the driver asks for room for the most the
// line can take, writes, and commits where it stopped. Nothing is zeroed or
// allocated per line, and the pointer stays in a register while the line is
// built (a store through a member pointer would make the compiler reload it
// after every byte).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "settings/configuration.h"

namespace qlwn {

class OutputBuffer {
 public:
  explicit OutputBuffer(size_t capacity = 0) { grow(capacity); }

  const uint8_t* data() const { return bytes_.get(); }
  const uint8_t* begin() const { return bytes_.get(); }
  const uint8_t* end() const { return bytes_.get() + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }

  // Where at least `n` more bytes can be written; commit() says how many were.
  uint8_t* room(size_t n) {
    if (capacity_ - size_ < n) grow(size_ + n);
    return bytes_.get() + size_;
  }
  // The bytes up to `end` (a pointer from room(), moved forward) are kept.
  void commit(const uint8_t* end) { size_ = static_cast<size_t>(end - bytes_.get()); }

  void push_back(uint8_t b) { *room(1) = b, ++size_; }
  void append(const uint8_t* bytes, size_t n) {
    if (n == 0) return;
    std::memcpy(room(n), bytes, n);
    size_ += n;
  }

 private:
  void grow(size_t wanted) {
    size_t capacity = capacity_ * 2 > wanted ? capacity_ * 2 : wanted;
    if (capacity == 0) return;
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[capacity]);
    if (size_) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }

  std::unique_ptr<uint8_t[]> bytes_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// The longest bytes one sequence sends.
constexpr size_t SEQUENCE_ROOM = SEQUENCE_BYTES;

// Builds bytes at a pointer the caller has made room for.
struct ByteWriter {
  uint8_t* at;

  void put(uint8_t b) { *at++ = b; }
  void put(const uint8_t* bytes, size_t n) {
    std::memcpy(at, bytes, n);
    at += n;
  }
  template <size_t N>
  void put(const uint8_t (&bytes)[N]) {
    put(bytes, N);
  }
  // A sequence's bytes (at most its 24 code bytes, whatever its count says).
  // All 24 are copied, a fixed-size copy, and the pointer moves by the count.
  void sequence(const Sequence& s) {
    std::memcpy(at, s.bytes.data(), SEQUENCE_BYTES);
    at += s.count <= SEQUENCE_BYTES ? s.count : SEQUENCE_BYTES;
  }
  // `value` in decimal with leading zeros to at least `min_digits` digits
  // (as printf's %0Nd; at most 10 bytes).
  void decimal(unsigned value, int min_digits) {
    uint8_t reversed[10];
    int n = 0;
    do {
      reversed[n++] = static_cast<uint8_t>('0' + value % 10);
      value /= 10;
    } while (value);
    while (n < min_digits && n < 10) reversed[n++] = '0';
    while (n) *at++ = reversed[--n];
  }
  // Text up to its terminating zero.
  void text(const char* s) { put(reinterpret_cast<const uint8_t*>(s), std::strlen(s)); }
};

}  // namespace qlwn
