#include "platform/printer_sink.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/child_process.h"

namespace qlwn {

namespace {

// How long the sink sleeps between tries when nobody else waits for it.
constexpr int POLL_SLICE_MS = 20;

bool valid_port(int port) { return port >= 0 && port < PRINTER_PORTS; }

int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Starts the program with the job on its standard input (and its output in
// /dev/null). The pipe does not block: a program that stops reading leaves
// the keyboard live.
bool open_program(PrinterSink& s, const std::string& command) {
  std::vector<std::string> words = split_words(command);
  if (words.empty()) {
    s.error = "no program named";
    return false;
  }
  PipeChild child = start_pipe_child(words);
  if (child.fd < 0) {
    s.error = words[0] + ": " + std::strerror(child.error);
    return false;
  }
  int flags = ::fcntl(child.fd, F_GETFL);
  if (flags >= 0) ::fcntl(child.fd, F_SETFL, flags | O_NONBLOCK);
  s.fd = child.fd;
  s.child = child.pid;
  return true;
}

// Waits a little while the sink takes nothing: through the sink's `wait`
// function, else by sleeping until `fd` can take bytes (or a slice passes)
// up to PRINTER_STALL_MS.
SinkWait wait_a_little(PrinterSink& s, bool stall_began, int64_t& stall_start, int fd) {
  if (s.wait) return s.wait(stall_began);
  if (stall_began) stall_start = now_ms();
  if (now_ms() - stall_start >= PRINTER_STALL_MS) return SinkWait::STALLED;
  pollfd p{fd, POLLOUT, 0};
  ::poll(&p, fd >= 0 ? 1 : 0, POLL_SLICE_MS);
  return SinkWait::MORE;
}

// Writes bytes without ever blocking; `done` counts what was written.
bool write_all(PrinterSink& s, const uint8_t* data, size_t n, size_t& done) {
  done = 0;
  bool stall_began = true;
  int64_t stall_start = 0;
  while (done < n) {
    ssize_t w = write_without_sigpipe(s.fd, data + done, n - done);
    if (w > 0) {
      done += static_cast<size_t>(w);
      stall_began = true;
      continue;
    }
    if (w < 0 && errno == EINTR) continue;
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      SinkWait answer = wait_a_little(s, stall_began, stall_start, s.fd);
      stall_began = false;
      if (answer == SinkWait::MORE) continue;
      s.error = answer == SinkWait::STALLED ? "the printer takes no data" : "printing abandoned";
      return false;
    }
    s.error = w < 0 ? std::strerror(errno) : "nothing written";
    return false;
  }
  return true;
}

// Writes bytes to the open sink, counting what went out and marking the sink
// failed when not all did; returns how many were written.
size_t send_now(PrinterSink& s, const uint8_t* data, size_t n) {
  size_t done = 0;
  s.failed = !write_all(s, data, n, done);
  s.bytes_written += done;
  return done;
}

// Waits for the program of a program sink to end; false when the wait gave
// up (the program is left running) or the program failed.
bool wait_for_program(PrinterSink& s) {
  bool stall_began = true;
  int64_t stall_start = 0;
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(s.child, &status, WNOHANG);
    if (r < 0 && errno == EINTR) continue;
    if (r == s.child || r < 0) {
      s.child = -1;
      if (r < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (s.error.empty()) s.error = "the printer program failed";
        return false;
      }
      return true;
    }
    SinkWait answer = wait_a_little(s, stall_began, stall_start, -1);
    stall_began = false;
    if (answer == SinkWait::MORE) continue;
    if (answer == SinkWait::ABANDON) {
      prn_abandon(s);
      s.error = "printing abandoned";
    } else {
      s.error = "the printer program does not end";
    }
    return false;
  }
}

}  // namespace

PrinterSink::~PrinterSink() {
  wait = nullptr;
  prn_close(*this);
  if (child > 0) prn_abandon(*this);
}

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
  if (s.port >= 0 || s.child > 0) prn_close(s);
  if (s.child > 0) prn_abandon(s);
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
    // Non-blocking: a FIFO without a reader fails at once, and a device
    // that stalls leaves the keyboard live. New files get 0666 less the umask.
    s.fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (s.fd < 0) {
      s.error = std::strerror(errno);
      s.failed = true;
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
  size_t done = send_now(s, s.buffer.data(), s.buffer.size());
  s.buffer.erase(s.buffer.begin(), s.buffer.begin() + static_cast<std::ptrdiff_t>(done));
  return !s.failed;
}

bool prn_write(PrinterSink& s, int port, const uint8_t* bytes, size_t n) {
  if (s.port != port && !prn_open(s, port)) return false;
  if (s.fd < 0) {
    s.failed = true;
    return false;
  }
  // A block at least as large as the buffer goes out from where it is, when
  // nothing is waiting before it; what could not be written is kept.
  if (s.buffer.empty() && !s.failed && n >= PRINTER_BUFFER_SIZE) {
    size_t done = send_now(s, bytes, n);
    bytes += done;
    n -= done;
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
  s.port = -1;
  s.buffer.clear();
  s.failed = false;
  if (s.child > 0 && !wait_for_program(s)) ok = false;
  return ok;
}

bool prn_program_running(const PrinterSink& s) { return s.child > 0; }

void prn_abandon(PrinterSink& s) {
  s.buffer.clear();
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
  s.port = -1;
  s.failed = false;
  if (s.child > 0) {
    ::kill(s.child, SIGTERM);
    int status = 0;
    for (int tries = 0; tries < 50; ++tries) {  // a second, then it is killed
      pid_t r = ::waitpid(s.child, &status, WNOHANG);
      if (r == s.child || (r < 0 && errno != EINTR)) {
        s.child = -1;
        return;
      }
      ::usleep(POLL_SLICE_MS * 1000);
    }
    ::kill(s.child, SIGKILL);
    while (::waitpid(s.child, &status, 0) < 0 && errno == EINTR) {}
    s.child = -1;
  }
}

}  // namespace qlwn
