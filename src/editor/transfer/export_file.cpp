#include "editor/transfer/export_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_io.h"

namespace qlwn {

namespace {

bool same_file(const struct stat& a, const std::string& other) {
  struct stat b;
  return !other.empty() && stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

ExportFileStatus append_to(const std::string& path, const std::string& bytes, bool existed) {
  // Non-blocking open so that a FIFO of this name cannot hang the program;
  // only regular files are written to.
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return ExportFileStatus::OpenFailed;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return ExportFileStatus::OpenFailed;
  }
  const off_t old_size = st.st_size;
  bool ok = write_all(fd, bytes) && fsync(fd) == 0;
  if (!ok) {
    // Put the file back as it was: an append that failed half-way would
    // leave a partial record behind.
    // clang-format off
    if (ftruncate(fd, old_size) != 0) { /* nothing more can be done */ }
    // clang-format on
  }
  if (close(fd) != 0) ok = false;
  if (!ok && !existed) unlink(path.c_str());
  return ok ? ExportFileStatus::Written : ExportFileStatus::WriteFailed;
}

}  // namespace

bool export_target_exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

ExportFileStatus export_file_write(const std::string& path, const std::string& bytes, bool append,
                                   const std::string& form_path) {
  if (path.empty()) return ExportFileStatus::OpenFailed;
  struct stat st;
  const bool existed = stat(path.c_str(), &st) == 0;
  if (existed && (!S_ISREG(st.st_mode) || same_file(st, form_path))) return ExportFileStatus::OpenFailed;
  if (append) return append_to(path, bytes, existed);
  return write_file_atomically(path, bytes) ? ExportFileStatus::Written : ExportFileStatus::WriteFailed;
}

}  // namespace qlwn
