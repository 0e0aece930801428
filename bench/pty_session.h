// The real qlwn on a pseudo-terminal of 80x25, as a user meets it: keys are
// written to the terminal, everything the program writes is read and counted,
// and the program's CPU time is read from /proc. For the paste and typing
// benchmarks.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

class PtySession {
 public:
  // Starts `binary` in `dir` with TERM=xterm-256color and a UTF-8 locale.
  PtySession(const std::string& binary, const std::string& dir) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ::ioctl(master_, TIOCSWINSZ, &ws);
    std::string slave = ::ptsname(master_);
    // Held open here as well, so that reading the master never fails with a
    // hang-up before the program has opened its side.
    slave_ = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    started_at_ = Clock::now();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setsid();
      int fd = ::open(slave.c_str(), O_RDWR);
      if (fd < 0) ::_exit(127);
      ::ioctl(fd, TIOCSCTTY, 0);
      ::dup2(fd, 0);
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      if (fd > 2) ::close(fd);
      if (::chdir(dir.c_str()) != 0) ::_exit(127);
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LANG", "C.UTF-8", 1);
      ::setenv("LC_ALL", "C.UTF-8", 1);
      ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~PtySession() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      drain(200);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  bool started() const { return pid_ > 0; }

  void send(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }

  // Reads what the program writes until it has been quiet for `quiet_ms`
  // (or `limit_ms` passed). Returns whether anything arrived.
  bool settle(int quiet_ms, int limit_ms = 10000) {
    auto start = Clock::now();
    bool any = false;
    while (ms_since(start) < limit_ms) {
      if (!read_some(quiet_ms)) return any;
      any = true;
    }
    return any;
  }

  // Reads until some output arrives (at most `limit_ms`), then until none
  // arrives for `quiet_ms`.
  bool answer(int quiet_ms, int limit_ms = 5000) {
    if (!read_some(limit_ms)) return false;
    settle(quiet_ms, limit_ms);
    return true;
  }

  // Reads until the text the program wrote since the counter was last reset,
  // escape sequences left out, contains `text` (at most `limit_ms`).
  bool wait_for(const std::string& text, int limit_ms = 5000) {
    auto start = Clock::now();
    while (plain_text().find(text) == std::string::npos) {
      int left = limit_ms - static_cast<int>(ms_since(start));
      if (left <= 0 || !read_some(left)) return false;
    }
    return true;
  }

  // Bytes the program has written since the counter was last reset.
  uint64_t bytes() const { return bytes_; }
  void reset_bytes() {
    bytes_ = 0;
    seen_.clear();
  }
  // When the last byte arrived.
  std::chrono::steady_clock::time_point last_output() const { return last_output_; }

  // Milliseconds from the start to the program's first output (-1: none yet).
  double first_output_ms() const {
    return first_output_ ? std::chrono::duration<double, std::milli>(first_output_at_ - started_at_).count() : -1;
  }

  // The program's peak resident memory so far in KB (VmHWM).
  long peak_kb() const {
    std::ifstream f("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(f, line))
      if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
  }

  // The program's CPU time so far in nanoseconds (/proc/PID/schedstat).
  uint64_t cpu_ns() const {
    std::ifstream f("/proc/" + std::to_string(pid_) + "/schedstat");
    uint64_t ns = 0;
    f >> ns;
    return ns;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
  }

  bool read_some(int timeout_ms) {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return false;
    char buf[65536];
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return false;
    if (!first_output_) {
      first_output_ = true;
      first_output_at_ = Clock::now();
    }
    bytes_ += static_cast<uint64_t>(n);
    seen_.append(buf, static_cast<size_t>(n));
    last_output_ = Clock::now();
    return true;
  }
  // What was written, without CSI sequences (ESC [ ... final byte) and
  // without the other escapes (ESC and one byte).
  std::string plain_text() const {
    std::string out;
    for (size_t i = 0; i < seen_.size(); ++i) {
      if (seen_[i] != '\x1b') {
        out += seen_[i];
        continue;
      }
      if (i + 1 < seen_.size() && seen_[i + 1] == '[') {
        i += 2;
        while (i < seen_.size() && !(seen_[i] >= 0x40 && seen_[i] <= 0x7E)) ++i;
      } else {
        ++i;
      }
    }
    return out;
  }
  void drain(int ms) {
    while (read_some(ms)) {}
  }

  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  uint64_t bytes_ = 0;
  std::string seen_;
  Clock::time_point last_output_ = Clock::now();
  Clock::time_point started_at_ = Clock::now();
  Clock::time_point first_output_at_ = Clock::now();
  bool first_output_ = false;
};

}  // namespace bench
