// The terminal platform: raw mode on /dev/tty, the alternate screen, the ANSI
// writer for output and the key decoder for input.
//
// Signals. The terminal is given back to the user whatever way the program
// ends: on a normal exit, on every signal whose default is to end the program
// (SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGALRM and the rest) and on a
// crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) the handler restores the
// terminal modes and the main screen, then lets the signal do what it would
// have done. SIGPIPE and SIGXFSZ are ignored: a printer whose reader went
// away or a file that reaches the size limit makes the write fail, and the
// print and save paths report that. SIGTSTP (a stop sent from outside: with ISIG off Ctrl+Z is the
// key code 26, which the program uses itself) restores the terminal, stops,
// and on continuing takes the terminal back and redraws. SIGWINCH redraws.
//
// Signal handlers can only reach namespace-scope data, so the few values
// they need (the terminal's descriptor, its saved modes, the wake-up pipe and
// the flags below) live in one block at namespace scope. It is the one piece
// of mutable namespace-scope state in the program, and it exists only because
// POSIX signal handlers get no argument to reach an object by.
#include "platform/terminal_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "platform/ansi_writer.h"
#include "platform/key_decoder.h"
#include "platform/terminal_locale.h"

namespace qlwn {

namespace {

// Alternate screen, no automatic wrap at the right margin, bracketed paste,
// and xterm's Alt as an Esc prefix (metaSendsEscape, its old value saved):
// a stock xterm otherwise sends Alt+X as an 8-bit character.
constexpr char ENTER_SCREEN[] = "\x1b[?1049h\x1b[?7l\x1b[?2004h\x1b[?1036s\x1b[?1036h";
// modifyOtherKeys level 1 and the CSI-u "disambiguate" flag: Ctrl+Enter,
// Alt and Ctrl combinations arrive unambiguously where the terminal knows
// them. The Linux console does not, and is not asked.
constexpr char ENTER_KEYS[] = "\x1b[>4;1m\x1b[>1u";
constexpr char LEAVE_KEYS[] = "\x1b[<u\x1b[>4m";
// The same undone, with xterm's saved metaSendsEscape and the ASCII set in G0.
constexpr char LEAVE_SCREEN[] = "\x1b[?1036r\x1b[?2004l\x1b[0 q\x1b[?25h\x1b[m\x1b(B\x1b[?7h\x1b[?1049l";

constexpr int FATAL_SIGNALS[] = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT, SIGSEGV, SIGBUS,    SIGFPE,
                                 SIGILL,  SIGABRT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                                 SIGXCPU, SIGSYS,  SIGTRAP, SIGIO,   SIGPWR,  SIGSTKFLT};
constexpr int OTHER_SIGNALS[] = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int IGNORED_SIGNALS[] = {SIGPIPE, SIGXFSZ};
// The real-time signals end a program by default as well.
constexpr int REALTIME_SIGNALS_MAX = 64;

struct SignalShared {
  int tty_fd = -1;
  int wake_fd = -1;                      // write end of the wake-up pipe
  volatile sig_atomic_t raw = 0;         // terminal modes changed by us
  volatile sig_atomic_t fullscreen = 0;  // alternate screen entered
  volatile sig_atomic_t extended_keys = 0;
  volatile sig_atomic_t redraw = 0;  // size changed or continued after a stop
  bool have_saved = false;
  bool at_exit_registered = false;
  termios saved{};  // modes before the program changed them
  termios raw_modes{};
};
SignalShared g_sig;  // see the note at the top of the file

void write_raw(int fd, const char* data, size_t len) {
  while (len > 0) {
    ssize_t n = ::write(fd, data, len);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 100);
        continue;
      }
      return;
    }
    data += n;
    len -= static_cast<size_t>(n);
  }
}

void write_str(int fd, const char* s) { write_raw(fd, s, std::strlen(s)); }

// Async-signal-safe: puts the terminal back as the user had it.
void give_terminal_back() {
  int fd = g_sig.tty_fd;
  if (fd < 0) return;
  if (g_sig.fullscreen) {
    if (g_sig.extended_keys) write_str(fd, LEAVE_KEYS);
    write_str(fd, LEAVE_SCREEN);
  }
  if (g_sig.raw && g_sig.have_saved) ::tcsetattr(fd, TCSADRAIN, &g_sig.saved);
}

// Async-signal-safe: takes the terminal again after a stop.
void take_terminal_again() {
  int fd = g_sig.tty_fd;
  if (fd < 0) return;
  if (g_sig.raw) ::tcsetattr(fd, TCSADRAIN, &g_sig.raw_modes);
  if (g_sig.fullscreen) {
    write_str(fd, ENTER_SCREEN);
    if (g_sig.extended_keys) write_str(fd, ENTER_KEYS);
  }
}

void wake() {
  if (g_sig.wake_fd >= 0) {
    char c = 1;
    (void)!::write(g_sig.wake_fd, &c, 1);
  }
}

void on_fatal_signal(int sig) {
  int saved_errno = errno;
  give_terminal_back();
  g_sig.raw = 0;
  g_sig.fullscreen = 0;
  errno = saved_errno;
  // The handler was installed with SA_RESETHAND: raising again ends the
  // program the way the signal would have.
  ::raise(sig);
}

void on_stop_signal(int) {
  int saved_errno = errno;
  give_terminal_back();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  struct sigaction mine {};
  ::sigaction(SIGTSTP, &dfl, &mine);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(SIGTSTP);  // stops here until SIGCONT
  ::sigaction(SIGTSTP, &mine, nullptr);
  take_terminal_again();
  g_sig.redraw = 1;
  wake();
  errno = saved_errno;
}

void on_redraw_signal(int sig) {
  int saved_errno = errno;
  // After a stop the shell may have set its own terminal modes.
  if (sig == SIGCONT) take_terminal_again();
  g_sig.redraw = 1;
  wake();
  errno = saved_errno;
}

void restore_at_exit() {
  give_terminal_back();
  g_sig.raw = 0;
  g_sig.fullscreen = 0;
}

int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t ticks_to_ms(Ticks t) {
  if (t > (Ticks{1} << 40)) return int64_t{1} << 50;  // far enough to be forever
  return static_cast<int64_t>((t * 10000 + 181) / 182);
}

bool term_is_linux_console() {
  const char* term = std::getenv("TERM");
  return term && std::strncmp(term, "linux", 5) == 0;
}

class TerminalPlatform : public Platform {
 public:
  TerminalPlatform() {
    tty_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty_ >= 0) {
      own_tty_ = true;
    } else {
      tty_ = ::isatty(0) ? 0 : -1;
    }
    esc_ms_ = esc_delay_ms();
    use_locale(terminal_locale());
    if (::pipe2(wake_pipe_, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe_[0] = wake_pipe_[1] = -1;
    g_sig.tty_fd = tty_;
    g_sig.wake_fd = wake_pipe_[1];
    g_sig.extended_keys = !term_is_linux_console();
    if (tty_ >= 0 && ::tcgetattr(tty_, &g_sig.saved) == 0) {
      g_sig.have_saved = true;
      g_sig.raw_modes = g_sig.saved;
      termios& t = g_sig.raw_modes;
      // Every key reaches the program: no line editing, no echo, no signal
      // keys (Ctrl+C, Ctrl+Z, Ctrl+\ are key codes), no flow control
      // (Ctrl+S, Ctrl+Q are keys), Enter as 13, and output sent as it is.
      t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
      t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
      t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
      t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
      t.c_cflag |= CS8;
      t.c_cc[VMIN] = 1;
      t.c_cc[VTIME] = 0;
    }
    install_signal_handlers();
    update_size();
  }

  ~TerminalPlatform() override {
    if (fullscreen_) end_fullscreen();
    leave_raw();
    for (size_t i = 0; i < std::size(FATAL_SIGNALS); ++i) ::sigaction(FATAL_SIGNALS[i], &old_fatal_[i], nullptr);
    for (size_t i = 0; i < std::size(OTHER_SIGNALS); ++i) ::sigaction(OTHER_SIGNALS[i], &old_other_[i], nullptr);
    for (size_t i = 0; i < std::size(IGNORED_SIGNALS); ++i) ::sigaction(IGNORED_SIGNALS[i], &old_ignored_[i], nullptr);
    for (int i = 0; i < realtime_count_; ++i) ::sigaction(SIGRTMIN + i, &old_realtime_[i], nullptr);
    g_sig.tty_fd = -1;
    g_sig.wake_fd = -1;
    if (wake_pipe_[0] >= 0) ::close(wake_pipe_[0]);
    if (wake_pipe_[1] >= 0) ::close(wake_pipe_[1]);
    if (own_tty_) ::close(tty_);
  }

  void console_write(const std::string& text) override { write_raw(1, text.data(), text.size()); }

  void begin_fullscreen() override {
    if (fullscreen_ || tty_ < 0) return;
    enter_raw();
    std::string seq = ENTER_SCREEN;
    if (g_sig.extended_keys) seq += ENTER_KEYS;
    write_raw(tty_, seq.data(), seq.size());
    fullscreen_ = true;
    g_sig.fullscreen = 1;
    writer_.reset();
    notice_shown_ = false;
    update_size();
  }

  void end_fullscreen() override {
    if (!fullscreen_) return;
    std::string seq;
    if (g_sig.extended_keys) seq += LEAVE_KEYS;
    seq += LEAVE_SCREEN;
    write_raw(tty_, seq.data(), seq.size());
    fullscreen_ = false;
    g_sig.fullscreen = 0;
    leave_raw();
  }

  void suspend_for_child() override {
    resume_fullscreen_ = fullscreen_;
    end_fullscreen();
    leave_raw();
  }

  void resume_after_child() override {
    if (!resume_fullscreen_) return;
    resume_fullscreen_ = false;
    begin_fullscreen();
    if (have_image_) present(last_);
  }

  void present(const ScreenImage& image) override {
    last_ = image;
    have_image_ = true;
    if (!fullscreen_) return;
    if (too_small()) {
      show_notice();
      return;
    }
    std::string bytes = writer_.frame(image);
    if (!bytes.empty()) write_raw(tty_, bytes.data(), bytes.size());
  }

  void invalidate() override { writer_.reset(); }

  bool key_waiting() override { return pump(0); }

  Key read_key() override {
    bool console = !fullscreen_;
    pump(-1);
    Key k = keys_.front();
    keys_.pop_front();
    // The console's wait for a key takes raw mode only for that key.
    if (console && !fullscreen_) leave_raw();
    return k;
  }

  bool wait_key(Ticks timeout) override {
    bool console = !fullscreen_;
    bool got = pump(ticks_to_ms(timeout));
    if (console && !fullscreen_) leave_raw();
    return got;
  }

  Ticks ticks() override { return static_cast<Ticks>(now_ms()) * 182 / 10000; }

  void sleep_ticks(Ticks n) override {
    int64_t deadline = now_ms() + ticks_to_ms(n);
    for (;;) {
      handle_signals();
      int64_t left = deadline - now_ms();
      if (left <= 0) return;
      pollfd p{wake_pipe_[0], POLLIN, 0};
      int r = ::poll(&p, wake_pipe_[0] >= 0 ? 1 : 0, static_cast<int>(std::min<int64_t>(left, 1000)));
      if (r > 0) drain_wake_pipe();
    }
  }

  void bell() override {
    int fd = tty_ >= 0 ? tty_ : 1;
    write_raw(fd, "\a", 1);
  }

  bool colour_display() override {
    const char* term = std::getenv("TERM");
    if (!term || !*term) return false;
    std::string t = term;
    if (t == "dumb" || t.find("mono") != std::string::npos) return false;
    if (t.size() > 2 && t.compare(t.size() - 2, 2, "-m") == 0) return false;
    for (const char* plain : {"vt52", "vt100", "vt102", "vt220", "vt320"})
      if (t == plain) return false;
    return true;
  }

  long free_memory_kb() override {
    long available = -1, free_kb = -1;
    if (FILE* f = std::fopen("/proc/meminfo", "re")) {
      char line[256];
      while (std::fgets(line, sizeof line, f)) {
        long v = 0;
        if (std::sscanf(line, "MemAvailable: %ld kB", &v) == 1)
          available = v;
        else if (std::sscanf(line, "MemFree: %ld kB", &v) == 1)
          free_kb = v;
      }
      std::fclose(f);
    }
    long kb = available >= 0 ? available : free_kb;
    // The program asks for at most what a PC had; unknown counts as plenty.
    if (kb < 0 || kb > 640) return 640;
    return kb;
  }

 private:
  void install_signal_handlers() {
    if (!g_sig.at_exit_registered) {  // atexit registrations last for the process
      std::atexit(restore_at_exit);
      g_sig.at_exit_registered = true;
    }
    struct sigaction fatal {};
    fatal.sa_handler = on_fatal_signal;
    sigemptyset(&fatal.sa_mask);
    fatal.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (size_t i = 0; i < std::size(FATAL_SIGNALS); ++i) ::sigaction(FATAL_SIGNALS[i], &fatal, &old_fatal_[i]);
    realtime_count_ = std::min(REALTIME_SIGNALS_MAX, SIGRTMAX - SIGRTMIN + 1);
    for (int i = 0; i < realtime_count_; ++i) ::sigaction(SIGRTMIN + i, &fatal, &old_realtime_[i]);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (size_t i = 0; i < std::size(IGNORED_SIGNALS); ++i) ::sigaction(IGNORED_SIGNALS[i], &ignore, &old_ignored_[i]);
    for (size_t i = 0; i < std::size(OTHER_SIGNALS); ++i) {
      struct sigaction sa {};
      sa.sa_handler = OTHER_SIGNALS[i] == SIGTSTP ? on_stop_signal : on_redraw_signal;
      sigemptyset(&sa.sa_mask);
      sa.sa_flags = SA_RESTART;
      ::sigaction(OTHER_SIGNALS[i], &sa, &old_other_[i]);
    }
  }

  void enter_raw() {
    if (g_sig.raw || !g_sig.have_saved) return;
    ::tcsetattr(tty_, TCSADRAIN, &g_sig.raw_modes);
    g_sig.raw = 1;
  }

  void leave_raw() {
    if (!g_sig.raw) return;
    ::tcsetattr(tty_, TCSADRAIN, &g_sig.saved);
    g_sig.raw = 0;
  }

  void update_size() {
    winsize ws{};
    int fd = tty_ >= 0 ? tty_ : 1;
    if (::ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
      rows_ = ws.ws_row;
      cols_ = ws.ws_col;
    } else {
      rows_ = SCREEN_ROWS;
      cols_ = SCREEN_COLS;
    }
    if (!too_small()) writer_.set_viewport(viewport_for(cols_, rows_));
  }

  // A terminal of 24 rows shows rows 1-24: only the top edge of the menu bar
  // and the editor's title line are hidden.
  static constexpr int MIN_ROWS = SCREEN_ROWS - 1;
  bool too_small() const { return rows_ < MIN_ROWS || cols_ < SCREEN_COLS; }

  void use_locale(const TerminalLocale& locale) {
    if (locale.utf8) return;
    writer_.set_narrow(locale.glyphs);
    decoder_.set_single_byte(locale.high_bytes);
  }

  // Instead of a garbled screen, a terminal that is too small says so; the
  // program's screen comes back as soon as the terminal is large enough.
  void show_notice() {
    if (notice_shown_) return;
    char size[64];
    std::snprintf(size, sizeof size, "This one is %dx%d.", cols_, rows_);
    const std::string lines[] = {"Quillon needs a terminal of", "at least 80 columns by 24 lines.", size,
                                 "Please enlarge it."};
    std::string out = "\x1b[m\x1b[?25l\x1b[H\x1b[2J";
    for (int i = 0; i < 4 && i < rows_; ++i) {
      if (i) out += "\r\n";
      out += lines[i].substr(0, static_cast<size_t>(cols_));
    }
    write_raw(tty_, out.data(), out.size());
    notice_shown_ = true;
    writer_.reset();
  }

  void drain_wake_pipe() {
    char buf[64];
    while (wake_pipe_[0] >= 0 && ::read(wake_pipe_[0], buf, sizeof buf) > 0) {}
  }

  void handle_signals() {
    if (!g_sig.redraw) return;
    g_sig.redraw = 0;
    drain_wake_pipe();
    update_size();
    if (!fullscreen_) return;
    writer_.reset();
    notice_shown_ = false;
    if (have_image_) present(last_);
  }

  // Reads and decodes input until a key is queued or `timeout_ms` has passed
  // (-1: no limit). Returns whether a key is queued.
  bool pump(int64_t timeout_ms) {
    if (tty_ < 0) {
      // Without a terminal there are no keys; a read would wait forever.
      if (timeout_ms < 0) ::raise(SIGHUP);
      return false;
    }
    enter_raw();
    int64_t deadline = timeout_ms < 0 ? -1 : now_ms() + timeout_ms;
    for (;;) {
      handle_signals();
      if (!keys_.empty()) return true;
      // Keys typed while the size notice shows are dropped: they would run
      // blind once the terminal is enlarged.
      bool notice = fullscreen_ && too_small();
      int64_t now = now_ms();
      int64_t wait = deadline < 0 ? -1 : std::max<int64_t>(0, deadline - now);
      if (decoder_.pending()) {
        int64_t esc_left = pending_since_ + esc_ms_ - now;
        if (esc_left <= 0) {
          for (const Key& k : decoder_.flush())
            if (!notice) keys_.push_back(k);
          continue;
        }
        wait = wait < 0 ? esc_left : std::min(wait, esc_left);
      }
      pollfd fds[2];
      int n = 0;
      if (wake_pipe_[0] >= 0) fds[n++] = pollfd{wake_pipe_[0], POLLIN, 0};
      int tty_index = n;
      fds[n++] = pollfd{tty_, POLLIN, 0};
      int r = ::poll(fds, static_cast<nfds_t>(n), static_cast<int>(std::min<int64_t>(wait, 1 << 30)));
      if (r < 0 && errno != EINTR) return !keys_.empty();
      if (r > 0) {
        if (wake_pipe_[0] >= 0 && (fds[0].revents & POLLIN)) drain_wake_pipe();
        if (fds[tty_index].revents) read_input(notice);
      }
      if (!keys_.empty()) return true;
      if (deadline >= 0 && now_ms() >= deadline) return false;
    }
  }

  void read_input(bool discard) {
    char buf[4096];
    ssize_t n = ::read(tty_, buf, sizeof buf);
    if (n > 0) {
      for (const Key& k : decoder_.feed(std::string_view(buf, static_cast<size_t>(n))))
        if (!discard) keys_.push_back(k);
      pending_since_ = now_ms();
      return;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // The terminal has gone (hang-up or end of input): end as on SIGHUP.
    ::raise(SIGHUP);
  }

  int tty_ = -1;
  bool own_tty_ = false;
  int wake_pipe_[2] = {-1, -1};
  int esc_ms_ = 25;
  int rows_ = SCREEN_ROWS;
  int cols_ = SCREEN_COLS;
  bool fullscreen_ = false;
  bool resume_fullscreen_ = false;
  bool notice_shown_ = false;
  AnsiWriter writer_;
  ScreenImage last_;
  bool have_image_ = false;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  int64_t pending_since_ = 0;
  struct sigaction old_fatal_[std::size(FATAL_SIGNALS)]{};
  struct sigaction old_other_[std::size(OTHER_SIGNALS)]{};
  struct sigaction old_ignored_[std::size(IGNORED_SIGNALS)]{};
  struct sigaction old_realtime_[REALTIME_SIGNALS_MAX] {};
  int realtime_count_ = 0;
};

}  // namespace

std::unique_ptr<Platform> make_terminal_platform() { return std::make_unique<TerminalPlatform>(); }

}  // namespace qlwn
