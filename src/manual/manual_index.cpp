#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "manual/manual.h"
#include "platform/child_process.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Reads up to `size` bytes of a regular file into `out`; returns the count,
// or -1 when the file cannot be opened, is no regular file or fails to read.
// Devices and pipes are refused so that a strange path never blocks.
long read_regular_file(const std::string& path, char* out, long size) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  long total = 0;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  while (total < size) {
    ssize_t n = ::read(fd, out + total, static_cast<size_t>(size - total));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return -1;
    }
    if (n == 0) break;
    total += n;
  }
  ::close(fd);
  return total;
}

// Fills the index from one directory; false when no index could be read.
bool load_from(ManualState& m, const std::string& directory) {
  char bytes[MANUAL_INDEX_BYTES];
  long n = read_regular_file(manual_path(directory, MANUAL_INDEX_FILE), bytes, MANUAL_INDEX_BYTES);
  if (n < 0) return false;
  // Whole entries only: a partial entry at the end of a short file is ignored.
  for (long e = 0; e < n / MANUAL_ENTRY_BYTES; ++e) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes + e * MANUAL_ENTRY_BYTES);
    m.index[e].location = static_cast<uint16_t>(b[0] | b[1] << 8);
    m.index[e].offset = static_cast<uint32_t>(b[2]) | static_cast<uint32_t>(b[3]) << 8 |
                        static_cast<uint32_t>(b[4]) << 16 | static_cast<uint32_t>(b[5]) << 24;
  }
  m.directory = directory;
  return true;
}

}  // namespace

std::string manual_path(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

void manual_load_index(Program& p) {
  ManualState& m = p.manual;
  m.index.fill(ManualIndexEntry{});
  m.directory = p.config.help_directory;
  std::vector<std::string> candidates{p.config.help_directory};
  if (!p.config.help_directory.empty()) candidates.push_back("");  // the current directory
  if (!m.data_directory.empty()) candidates.push_back(m.data_directory);
  // Beside the program, as an install under any prefix or a moved tree has it.
  std::string beside = executable_directory();
  if (!beside.empty()) candidates.push_back(beside + "/../share/qlwn");
  m.searched = candidates;
  for (const std::string& dir : candidates) {
    if (load_from(m, dir)) return;
    m.index.fill(ManualIndexEntry{});
  }
}

bool manual_index_loaded(const ManualState& m) {
  for (const ManualIndexEntry& e : m.index)
    if (e.location != 0) return true;
  return false;
}

long manual_find(const ManualState& m, uint16_t location) {
  if (location == 0) return -1;  // empty entries never match
  for (const ManualIndexEntry& e : m.index)
    if (e.location == location) return static_cast<long>(e.offset);
  return -1;
}

}  // namespace qlwn
