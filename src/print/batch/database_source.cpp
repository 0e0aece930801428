/*
 * Gives database readers one way to fetch bytes, from memory or from a file descriptor that
 * FileSource owns and closes. A new open closes the previous file first.
 */
#include "print/batch/database_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qlwn {

size_t MemorySource::read(uint8_t* out, size_t n) {
  size_t k = std::min(n, bytes_.size() - at_);
  std::memcpy(out, bytes_.data() + at_, k);
  at_ += k;
  return k;
}

FileSource::~FileSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileSource::open(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return false;
  struct stat st {};
  // Checked on the open descriptor, not the path, so the file tested is the one read later.
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

size_t FileSource::read(uint8_t* out, size_t n) {
  if (fd_ < 0) return 0;
  for (;;) {
    ssize_t got = ::read(fd_, out, n);
    // A signal that interrupts the read must not look like the end of the data.
    if (got < 0 && errno == EINTR) continue;
    return got > 0 ? static_cast<size_t>(got) : 0;
  }
}

bool FileSource::rewind() { return fd_ >= 0 && ::lseek(fd_, 0, SEEK_SET) == 0; }

}  // namespace qlwn
