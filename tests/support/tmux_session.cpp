/*
 * Starts programs without a shell and, on top of that, drives a terminal pane through tmux.
 * TmuxSession creates a directory for its socket and configuration, starts the server there, and
 * sends each later command over that socket. Sending keys does not wait for the program's
 * reaction, so a test should poll with wait_for or wait_until before it reads lines, text or
 * cells.
 */
#include "support/tmux_session.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/headless_program.h"

extern char** environ;

namespace qlwn::test {

std::string run_program(const std::vector<std::string>& argv, int* status, bool capture) {
  int out[2];
  // Close-on-exec keeps the pipe's own descriptors out of the started program; the copy made on
  // descriptor 1 stays open. A failure here returns without touching *status, so callers preset it
  // to -1.
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A program that stays behind (the tmux server) must not hold the pipe.
  if (capture)
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> args;
  // The pointers refer to the caller's strings, which outlive the call. argv needs at least the
  // program's name, as args[0] is what gets started.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  // Our write end is closed before reading; while it stayed open, read would never report the end
  // of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string result;
  if (rc == 0) {
    char buf[4096];
    ssize_t n;
    // The output is drained before waitpid: a child that filled the pipe would otherwise block and
    // never exit. A read interrupted by a signal is tried again.
    while ((n = ::read(out[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
      if (n > 0) result.append(buf, static_cast<size_t>(n));
  }
  ::close(out[0]);
  int st = -1;
  if (rc == 0) ::waitpid(pid, &st, 0);
  // A failed start or a death by signal gives -1, which no normal exit code can be.
  if (status) *status = rc == 0 && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return result;
}

bool tmux_available() {
  int status = -1;
  run_program({"tmux", "-V"}, &status);
  return status == 0;
}

std::string qlwn_binary() {
  const char* dir = std::getenv("QLWN_BINARY_DIR");
  // The environment variable wins over the compiled-in macro of the same name; an empty value
  // counts as unset.
  return std::string(dir && *dir ? dir : QLWN_BINARY_DIR) + "/qlwn";
}

std::string shell_quote(const std::string& word) {
  std::string s = "'";
  for (char c : word) {
    // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added
    // and a new one opened: it's becomes 'it'\''s'.
    if (c == '\'')
      s += "'\\''";
    else
      s += c;
  }
  return s + "'";
}

TmuxSession::TmuxSession(const std::string& command, const std::string& directory, int cols, int rows,
                         const std::vector<std::string>& env) {
  dir_ = make_temp_dir("tmux");
  // socket_ is still empty and started_ false here, so the destructor has nothing to stop or
  // remove.
  if (dir_.empty()) return;
  socket_ = dir_ + "/socket";
  {
    // The enclosing block closes the file, so its text is on disk before tmux reads it. The status
    // line is off because it would take a row from the pane.
    std::ofstream conf(dir_ + "/tmux.conf");
    conf << "set -g status off\n"
            "set -g remain-on-exit on\n"
            "set -g history-limit 100\n"
            "set -g default-terminal screen\n";
  }
  // clang-format off
  std::vector<std::string> args = {"tmux", "-S", socket_, "-f", dir_ + "/tmux.conf", "new-session", "-d",
                                   "-x", std::to_string(cols), "-y", std::to_string(rows)};
  // clang-format on
  if (!directory.empty()) args.insert(args.end(), {"-c", directory});
  // The program draws for the locale it finds: UTF-8 unless a test asks
  // for another one.
  bool locale_given = false;
  for (const std::string& e : env) locale_given = locale_given || e.rfind("LC_ALL=", 0) == 0;
  if (!locale_given) args.insert(args.end(), {"-e", "LC_ALL=C.UTF-8"});
  for (const std::string& e : env) args.insert(args.end(), {"-e", e});
  // tmux hands this single argument to a shell, so words with special characters need shell_quote
  // first.
  args.push_back(command);
  int status = -1;
  run_program(args, &status, false);
  started_ = status == 0;
}

TmuxSession::~TmuxSession() {
  // The server goes first, as it can only be reached through the socket in the directory removed
  // next.
  if (!socket_.empty()) run_program({"tmux", "-S", socket_, "kill-server"});
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

std::string TmuxSession::tmux(const std::vector<std::string>& args) {
  std::vector<std::string> full = {"tmux", "-S", socket_};
  full.insert(full.end(), args.begin(), args.end());
  return run_program(full);
}

void TmuxSession::send_keys(const std::string& keys) {
  std::vector<std::string> args = {"send-keys", "-t", "0"};
  size_t i = 0;
  while (i < keys.size()) {
    size_t j = keys.find(' ', i);
    if (j == std::string::npos) j = keys.size();
    // Runs of blanks yield no empty key names: "Enter  Up" sends two keys.
    if (j > i) args.push_back(keys.substr(i, j - i));
    i = j + 1;
  }
  tmux(args);
}

// With -l tmux looks up no key names, so "Enter" is typed as five letters.
void TmuxSession::send_text(const std::string& text) { tmux({"send-keys", "-t", "0", "-l", text}); }

std::vector<std::string> TmuxSession::lines() {
  std::string all = tmux({"capture-pane", "-p", "-t", "0"});
  std::vector<std::string> out;
  size_t i = 0;
  // The final line feed opens no extra line, while empty lines between others are kept: "a\n\nb\n"
  // gives three.
  while (i < all.size()) {
    size_t j = all.find('\n', i);
    if (j == std::string::npos) j = all.size();
    out.push_back(all.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

std::string TmuxSession::text() { return tmux({"capture-pane", "-p", "-t", "0"}); }

// -N keeps trailing blanks, so cells() also sees coloured blanks at the end of a row.
std::string TmuxSession::escaped() { return tmux({"capture-pane", "-p", "-e", "-N", "-t", "0"}); }

namespace {
void apply_sgr(const std::string& params, TmuxCell& pen) {
  std::vector<int> ps;
  std::string num;
  // The added ';' closes the last number. Empty parameters thus yield one 0, which resets the pen
  // as a bare "ESC[m" should.
  for (char c : params + ";") {
    if (c >= '0' && c <= '9') {
      num += c;
    } else {
      ps.push_back(num.empty() ? 0 : std::atoi(num.c_str()));
      num.clear();
    }
  }
  for (size_t i = 0; i < ps.size(); ++i) {
    int p = ps[i];
    if (p == 0)
      pen = TmuxCell{};
    else if (p == 5)
      pen.blink = true;
    else if (p == 25)
      pen.blink = false;
    else if (p >= 30 && p <= 37)
      pen.fg = p - 30;
    else if (p >= 90 && p <= 97)
      pen.fg = p - 90 + 8;
    else if (p == 39)
      pen.fg = -1;
    else if (p >= 40 && p <= 47)
      pen.bg = p - 40;
    else if (p >= 100 && p <= 107)
      pen.bg = p - 100 + 8;
    else if (p == 49)
      pen.bg = -1;
    else if ((p == 38 || p == 48) && i + 2 < ps.size() && ps[i + 1] == 5) {
      (p == 38 ? pen.fg : pen.bg) = ps[i + 2];
      // Skips the mode and the colour number: in "38;5;208" the 5 would otherwise be taken for
      // blink. Such numbers can exceed 15.
      i += 2;
    }
  }
  pen.text = " ";
}
}  // namespace

std::vector<std::vector<TmuxCell>> TmuxSession::cells() {
  std::string s = escaped();
  std::vector<std::vector<TmuxCell>> rows(1);
  // The pen lives outside the rows, so colours set on one row carry on into the next until
  // changed.
  TmuxCell pen;
  for (size_t i = 0; i < s.size();) {
    unsigned char b = s[i];
    if (b == 0x1b && i + 1 < s.size() && s[i + 1] == '[') {
      size_t j = i + 2;
      while (j < s.size() && !(s[j] >= 0x40 && s[j] <= 0x7E)) ++j;
      // Sequences other than SGR are skipped whole; an unfinished one ends the loop.
      if (j < s.size() && s[j] == 'm') apply_sgr(s.substr(i + 2, j - i - 2), pen);
      i = j + 1;
    } else if (b == '\n') {
      rows.emplace_back();
      ++i;
    } else {
      // The lead byte tells the length of the character: 0xE2 starts three bytes, so "■" (E2 96
      // A0) becomes one cell.
      size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      TmuxCell c = pen;
      c.text = s.substr(i, len);
      rows.back().push_back(c);
      i += len;
    }
  }
  // The last line feed has opened a row that holds nothing; it is dropped.
  if (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

std::string TmuxSession::query(const std::string& format) {
  std::string r = tmux({"display-message", "-p", "-t", "0", format});
  while (!r.empty() && (r.back() == '\n' || r.back() == '\r')) r.pop_back();
  return r;
}

bool TmuxSession::wait_until(const std::function<bool()>& condition, int timeout_ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    // Tested before the clock, so the condition runs at least once even with a time-out of 0. A
    // slow condition can overrun the limit, since it is not interrupted.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

bool TmuxSession::wait_for(const std::string& needle, int timeout_ms) {
  return wait_until([&] { return text().find(needle) != std::string::npos; }, timeout_ms);
}

void TmuxSession::resize(int cols, int rows) {
  tmux({"resize-window", "-t", "0", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

}  // namespace qlwn::test
