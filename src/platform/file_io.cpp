#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/ascii.h"

namespace qlwn {

namespace {

// Opens a regular file for reading without blocking on a FIFO or device;
// -1 when it cannot be opened or is something else.
int open_regular(const std::string& path, struct stat& st) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads up to bytes.size() bytes at the file position; the vector is cut to
// what was read. False on a read error.
bool read_into(int fd, std::vector<uint8_t>& bytes) {
  size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;  // the file shrank while being read
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> read_whole_file(const std::string& path, size_t max_bytes) {
  struct stat st {};
  int fd = open_regular(path, st);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<uint8_t>> result;
  if (static_cast<size_t>(st.st_size) <= max_bytes) {
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    if (read_into(fd, bytes)) result = std::move(bytes);
  }
  ::close(fd);
  return result;
}

std::optional<std::vector<uint8_t>> read_file_prefix(const std::string& path, size_t max_bytes) {
  return read_file_range(path, 0, max_bytes);
}

std::optional<std::vector<uint8_t>> read_file_range(const std::string& path, uint64_t offset, size_t max_bytes) {
  struct stat st {};
  int fd = open_regular(path, st);
  if (fd < 0) return std::nullopt;
  uint64_t size = static_cast<uint64_t>(st.st_size);
  std::vector<uint8_t> bytes;
  bool ok = true;
  if (offset < size) {
    bytes.resize(static_cast<size_t>(std::min<uint64_t>(max_bytes, size - offset)));
    ok = ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) >= 0 && read_into(fd, bytes);
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return bytes;
}

namespace {

// Temporary files of a save are named ".NAME.qlwn-PID-XXXXXX" beside NAME:
// hidden (directory lists skip names that begin with a dot), recognisable,
// and telling which process is writing them.
constexpr char TEMP_MARK[] = ".qlwn-";

std::string directory_of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_name_of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save really replaces: a symbolic link is followed (through a
// chain of links, a link to a link that does not exist yet included), so that
// the link stays and its target gets the new contents.
std::optional<std::string> replacement_target(const std::string& path) {
  std::string target = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    std::vector<char> buffer(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size());
    if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) return std::nullopt;
    std::string link(buffer.data(), static_cast<size_t>(n));
    target = link[0] == '/' ? link : join_path(directory_of(target), link);
  }
  return std::nullopt;  // a loop of links
}

mode_t new_file_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Whether the process that wrote a temporary file is gone (or is this one),
// so that its temporary file can only be a leftover of an interrupted save.
bool writer_is_gone(const std::string& pid_text) {
  if (pid_text.empty() || pid_text.size() > 9) return false;
  long pid = 0;
  for (char c : pid_text) {
    if (c < '0' || c > '9') return false;
    pid = pid * 10 + (c - '0');
  }
  if (pid <= 0) return false;
  if (pid == ::getpid()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes temporary files that interrupted saves of `base` left in `dir`.
void remove_stale_temporaries(const std::string& dir, const std::string& base, const std::string& keep) {
  std::string prefix = "." + base + TEMP_MARK;
  DIR* handle = ::opendir(dir.c_str());
  if (!handle) return;
  while (dirent* e = ::readdir(handle)) {
    std::string name = e->d_name;
    if (name.size() <= prefix.size() + 7 || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::string rest = name.substr(prefix.size());  // PID-XXXXXX
    size_t dash = rest.size() - 7;
    if (rest[dash] != '-' || !writer_is_gone(rest.substr(0, dash))) continue;
    std::string path = join_path(dir, name);
    if (path != keep) ::unlink(path.c_str());
  }
  ::closedir(handle);
}

void sync_directory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot sync a directory; the rename stands
  ::close(fd);
}

}  // namespace

bool write_file_atomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (path.empty()) return false;
  std::optional<std::string> resolved = replacement_target(path);
  if (!resolved) return false;
  const std::string& target = *resolved;
  std::string dir = directory_of(target);
  std::string base = base_name_of(target);
  if (base.empty()) return false;
  struct stat old {};
  bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return false;

  std::string temp = join_path(dir, "." + base + TEMP_MARK + std::to_string(::getpid()) + "-XXXXXX");
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back(0);
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  size_t put = 0;
  while (ok && put < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      put += static_cast<size_t>(n);
  }
  // A replaced file keeps its permissions; a new one gets what the umask
  // allows, as any newly created file.
  if (ok && ::fchmod(fd, replacing ? (old.st_mode & 07777) : new_file_mode()) != 0) ok = false;
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(name.data(), target.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(name.data());
    return false;
  }
  // The new name must survive a power cut as well as the contents.
  sync_directory(dir);
  remove_stale_temporaries(dir, base, name.data());
  return true;
}

bool write_file_atomically(const std::string& path, const std::string& bytes) {
  return write_file_atomically(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

bool regular_file_exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string join_path(const std::string& directory, const std::string& name) {
  if (directory.empty() || directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

std::string replace_extension(const std::string& path, const std::string& extension) {
  size_t slash = path.find_last_of('/');
  size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot <= name_start) return path + extension;
  return path.substr(0, dot) + extension;
}

std::vector<DirectoryFile> list_regular_files(const std::string& directory, const std::string& pattern, size_t limit) {
  std::vector<DirectoryFile> files;
  if (limit == 0) return files;
  DIR* handle = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!handle) return files;
  while (dirent* e = ::readdir(handle)) {
    const char* name = e->d_name;
    if (name[0] == '.' || name[0] == 0) continue;
    // Directories, devices and the like are known without a stat.
    if (e->d_type != DT_UNKNOWN && e->d_type != DT_REG && e->d_type != DT_LNK) continue;
    if (::fnmatch(pattern.c_str(), name, FNM_CASEFOLD) != 0) continue;
    struct stat st {};
    if (::fstatat(::dirfd(handle), name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    files.push_back(DirectoryFile{name, static_cast<int64_t>(st.st_mtime)});
    if (files.size() >= limit) break;
  }
  ::closedir(handle);
  return files;
}

std::string find_file_any_case(const std::string& path) {
  if (regular_file_exists(path)) return path;
  size_t slash = path.find_last_of('/');
  std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = path.substr(directory.size());
  if (name.empty()) return {};
  return AnyCaseDirectory(directory).find(name);
}

AnyCaseDirectory::AnyCaseDirectory(const std::string& directory) {
  prefix_ = directory.empty() || directory.back() == '/' ? directory : directory + "/";
  DIR* handle = ::opendir(prefix_.empty() ? "." : prefix_.c_str());
  if (!handle) return;
  while (dirent* e = ::readdir(handle)) names_.emplace_back(e->d_name);
  ::closedir(handle);
}

std::string AnyCaseDirectory::find(const std::string& name) const {
  if (name.empty()) return {};
  std::string exact = prefix_ + name;
  if (std::find(names_.begin(), names_.end(), name) != names_.end() && regular_file_exists(exact)) return exact;
  std::string found;
  int matches = 0;
  for (const std::string& n : names_) {
    if (!same_ignoring_case(n, name)) continue;
    std::string candidate = prefix_ + n;
    if (!regular_file_exists(candidate)) continue;
    found = candidate;
    ++matches;
  }
  return matches == 1 ? found : std::string{};
}

}  // namespace qlwn
