/*
 * Routes a printed document to its target. print_document_to trims the typed name and asks
 * printer_number whether it means a printer; the bytes then go through send_to_printer to a pipe
 * or an appended path, or through write_file_replacing to a file. Failures travel back up as a
 * plain false.
 */
#include "viewer/print_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/ascii.h"
#include "platform/child_process.h"
#include "platform/file_io.h"

namespace qlwn::viewer {

namespace {

// Only `a` is folded, so `b` must be passed in upper case.
bool equals_upper(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ascii_upper(a[i]) != b[i]) return false;
  return true;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Opens without ever blocking (a FIFO without a reader fails at once), then
// writes in blocking mode.
int open_for_output(const std::string& path, int flags, mode_t mode = 0666) {
  // O_NOCTTY keeps a terminal named as the target from becoming the controlling terminal.
  int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
  if (fd < 0) return -1;
  int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

// Takes over `fd` and closes it even after a failed write; a negative `fd` yields false, so an
// open call can be passed in directly.
bool write_and_close(int fd, std::string_view bytes) {
  if (fd < 0) return false;
  bool ok = write_all(fd, bytes);
  // Some write errors are reported only at close.
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

int printer_number(std::string_view name) {
  name = trim(name);
  // " lpt2: " becomes "lpt2" and gives 2.
  if (!name.empty() && name.back() == ':') name.remove_suffix(1);
  if (equals_upper(name, "PRN")) return 1;
  if (name.size() == 4 && equals_upper(name.substr(0, 3), "LPT") && name[3] >= '1' && name[3] <= '4')
    return name[3] - '0';
  return 0;
}

bool send_to_printer(int n, std::string_view bytes) {
  if (n < 1 || n > 4) return false;
  std::string variable = "QLWN_LPT" + std::to_string(n);
  const char* value = std::getenv(variable.c_str());
  // An empty variable counts as unset, so sink[0] below always exists.
  std::string sink = value && *value ? value : "LPT" + std::to_string(n) + ".PRN";
  if (sink[0] == '|') {
    std::vector<std::string> argv = split_words(std::string_view(sink).substr(1));
    if (argv.empty()) return false;
    PipeChild child = start_pipe_child(argv);
    if (child.fd < 0) return false;
    bool ok = write_all(child.fd, bytes);
    // The finish call stands first so that `&&` cannot skip it after a failed write.
    return finish_pipe_child(child).ok() && ok;
  }
  return write_and_close(open_for_output(sink, O_APPEND | O_CREAT), bytes);
}

bool write_file_replacing(const std::string& name, std::string_view bytes) {
  if (name.empty()) return false;
  struct stat st {};
  // A failing stat, as for a new name, leads on to the atomic write.
  if (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return false;
    // A device or FIFO is written to, not replaced.
    return write_and_close(open_for_output(name, O_TRUNC), bytes);
  }
  return write_file_atomically(name, std::string(bytes));
}

bool print_document_to(const std::string& name, std::string_view bytes) {
  std::string_view trimmed = trim(name);
  if (trimmed.empty()) return false;
  if (int n = printer_number(trimmed)) return send_to_printer(n, bytes);
  return write_file_replacing(std::string(trimmed), bytes);
}

}  // namespace qlwn::viewer
