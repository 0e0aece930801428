#include "platform/printer_sink.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace qlwn {

namespace {

bool valid_port(int port) { return port >= 0 && port < PRINTER_PORTS; }

std::vector<std::string> split_words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Starts the program with the job on its standard input. A socket pair is
// used instead of a pipe so that writes can ask for no SIGPIPE: a program
// that ends early makes the write fail instead of killing us.
bool open_program(PrinterSink& s, const std::string& command) {
  std::vector<std::string> words = split_words(command);
  if (words.empty()) {
    s.error = "no program named";
    return false;
  }
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
    s.error = std::strerror(errno);
    return false;
  }
  ::shutdown(fds[0], SHUT_RD);
  ::shutdown(fds[1], SHUT_WR);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 0);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    s.error = std::string(words[0]) + ": " + std::strerror(rc);
    return false;
  }
  s.fd = fds[0];
  s.child = pid;
  return true;
}

bool write_all(PrinterSink& s, const uint8_t* data, size_t n, size_t& done) {
  done = 0;
  while (done < n) {
    ssize_t w = s.child > 0 ? ::send(s.fd, data + done, n - done, MSG_NOSIGNAL)
                            : ::write(s.fd, data + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      s.error = w < 0 ? std::strerror(errno) : "nothing written";
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

}  // namespace

PrinterSink::~PrinterSink() { prn_close(*this); }

std::string prn_target(const PrinterSink& s, int port) {
  if (!valid_port(port)) return {};
  if (!s.targets[port].empty()) return s.targets[port];
  std::string var = "QLWN_LPT" + std::to_string(port + 1);
  const char* value = std::getenv(var.c_str());
  if (value && *value) return value;
  return "LPT" + std::to_string(port + 1) + ".PRN";
}

bool prn_open(PrinterSink& s, int port) {
  if (!valid_port(port)) return false;
  if (s.port == port) return !s.failed;
  if (s.port >= 0) prn_close(s);
  s.port = port;
  s.failed = false;
  s.error.clear();
  s.buffer.clear();
  s.bytes_written = 0;
  std::string target = prn_target(s, port);
  if (!target.empty() && target[0] == '|') {
    s.path = target.substr(1);
    if (!open_program(s, s.path)) s.failed = true;
  } else {
    s.path = target;
    s.fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (s.fd < 0) {
      s.error = std::strerror(errno);
      s.failed = true;
    } else {
      // Non-blocking only for the open itself (a FIFO without a reader must
      // not hang us); writes block as for any file.
      int flags = ::fcntl(s.fd, F_GETFL);
      if (flags >= 0) ::fcntl(s.fd, F_SETFL, flags & ~O_NONBLOCK);
    }
  }
  return !s.failed;
}

bool prn_flush(PrinterSink& s) {
  if (s.fd < 0) {
    if (!s.buffer.empty()) s.failed = true;
    return s.buffer.empty();
  }
  if (s.buffer.empty()) return true;
  size_t done = 0;
  bool ok = write_all(s, s.buffer.data(), s.buffer.size(), done);
  s.bytes_written += done;
  s.buffer.erase(s.buffer.begin(), s.buffer.begin() + static_cast<std::ptrdiff_t>(done));
  s.failed = !ok;
  return ok;
}

bool prn_write(PrinterSink& s, int port, const uint8_t* bytes, size_t n) {
  if (s.port != port && !prn_open(s, port)) return false;
  if (s.fd < 0) {
    s.failed = true;
    return false;
  }
  // While a failure is pending the bytes are kept but not sent, so that a
  // retry sends them in order.
  s.buffer.insert(s.buffer.end(), bytes, bytes + n);
  if (!s.failed && s.buffer.size() >= PRINTER_BUFFER_SIZE) prn_flush(s);
  return !s.failed;
}

bool prn_write_byte(PrinterSink& s, int port, uint8_t byte) {
  if (s.port == port && s.fd >= 0 && !s.failed && s.buffer.size() + 1 < PRINTER_BUFFER_SIZE) {
    s.buffer.push_back(byte);
    return true;
  }
  return prn_write(s, port, &byte, 1);
}

bool prn_status(PrinterSink& s, int port) {
  if (s.port != port) return prn_open(s, port);
  if (s.fd < 0) {
    // A sink that could not be opened is tried again on every status query,
    // so that Retry notices a problem that has been put right.
    // Bytes written meanwhile are kept for it.
    int p = s.port;
    std::vector<uint8_t> pending;
    pending.swap(s.buffer);
    s.port = -1;
    bool ready = prn_open(s, p);
    s.buffer.swap(pending);
    return ready;
  }
  return !s.failed;
}

void prn_discard_failed(PrinterSink& s) {
  s.buffer.clear();
  s.failed = false;
  s.error.clear();
}

bool prn_close(PrinterSink& s) {
  bool ok = true;
  if (s.fd >= 0) {
    ok = prn_flush(s);
    ::close(s.fd);
    s.fd = -1;
  } else if (s.port >= 0) {
    ok = !s.failed && s.buffer.empty();
  }
  if (s.child > 0) {
    int status = 0;
    while (::waitpid(s.child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ok = false;
      if (s.error.empty()) s.error = "the printer program failed";
    }
    s.child = -1;
  }
  s.port = -1;
  s.buffer.clear();
  s.failed = false;
  return ok;
}

}  // namespace qlwn
