/*
 * Runs other programs in three ways: with a wait until they end, in place of this process, or as
 * the reader of a pipe this process fills. The first and the last share spawn, which resets the
 * child's signal handling, and wait_for, which reduces the outcome to one exit number. A pipe
 * child is used in the order start_pipe_child, write_all, finish_pipe_child.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

extern char** environ;

namespace qlwn {

namespace {

// The pointers refer to the strings in `args`, which must outlive the result and stay unchanged.
// The exec family needs the closing null pointer to find the end.
std::vector<char*> to_argv(const std::vector<std::string>& args) {
  std::vector<char*> v;
  for (const std::string& a : args) v.push_back(const_cast<char*>(a.c_str()));
  v.push_back(nullptr);
  return v;
}

// Follows the shell's convention for a child killed by a signal: SIGINT, number 2, gives 130.
int decode_status(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 255;
}

ChildStatus wait_for(pid_t pid) {
  ChildStatus result;
  result.started = true;
  int status = 0;
  pid_t r;
  // A signal handler may interrupt the wait; without the retry the child would be left unreaped
  // and its status lost.
  do r = ::waitpid(pid, &status, 0);
  while (r < 0 && errno == EINTR);
  result.exit_status = r == pid ? decode_status(status) : 255;
  return result;
}

// An interactive child may have made itself the terminal's foreground
// process group; take it back so that this process can use the terminal.
void reclaim_terminal() {
  if (!::isatty(STDIN_FILENO)) return;
  sigset_t block, old;
  sigemptyset(&block);
  // Setting the foreground group from a background group raises SIGTTOU, which by default would
  // stop this very process. Blocking it lets the call go through.
  sigaddset(&block, SIGTTOU);
  ::sigprocmask(SIG_BLOCK, &block, &old);
  if (::tcgetpgrp(STDIN_FILENO) != ::getpgrp()) ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
}

// Spawn attributes that give the child the default handling of the signals
// this process may ignore.
struct SpawnAttributes {
  posix_spawnattr_t attr;
  SpawnAttributes() {
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    // Ignored signals stay ignored across an exec. run_child ignores SIGINT and SIGQUIT before it
    // spawns, so without this the child could not be interrupted from the keyboard.
    for (int sig : {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ, SIGTSTP, SIGTTIN, SIGTTOU}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // The two sets above take effect only with these flags.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr); }
};

// Returns 0 or an error number; errno is not the channel here. A name with a slash is used as a
// path, a bare one is looked up in PATH.
int spawn(pid_t* pid, const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions) {
  if (args.empty() || args[0].empty()) return ENOENT;
  SpawnAttributes attributes;
  std::vector<char*> argv = to_argv(args);
  if (args[0].find('/') != std::string::npos)
    return ::posix_spawn(pid, argv[0], actions, &attributes.attr, argv.data(), environ);
  return ::posix_spawnp(pid, argv[0], actions, &attributes.attr, argv.data(), environ);
}

}  // namespace

// Ctrl-C reaches the whole foreground group, so this process ignores SIGINT and SIGQUIT while the
// child runs. That starts before the spawn to leave no gap, and the old handling returns on
// success and failure alike.
ChildStatus run_child(const std::vector<std::string>& argv) {
  // clang-format off
  struct sigaction ignore {}, old_int{}, old_quit{};
  // clang-format on
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &old_int);
  ::sigaction(SIGQUIT, &ignore, &old_quit);
  pid_t pid = -1;
  ChildStatus result;
  int error = spawn(&pid, argv, nullptr);
  if (error == 0) {
    result = wait_for(pid);
    reclaim_terminal();
  } else {
    result.error = error;
  }
  ::sigaction(SIGINT, &old_int, nullptr);
  ::sigaction(SIGQUIT, &old_quit, nullptr);
  return result;
}

// Returns only on failure, with the error number. Unlike spawn it does not search PATH, so argv[0]
// must be a path.
int replace_process(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return ENOENT;
  std::vector<char*> v = to_argv(argv);
  ::execv(v[0], v.data());
  return errno;
}

PipeChild start_pipe_child(const std::vector<std::string>& argv) {
  PipeChild child;
  int fds[2];
  // Close-on-exec keeps the write end out of the child, which would otherwise hold its own input
  // open and never see the end. The copy made on standard input by dup2 does not carry the flag.
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    child.error = errno;
    return child;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int error = spawn(&pid, argv, &actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[0]);
  if (error != 0) {
    ::close(fds[1]);
    child.error = error;
    return child;
  }
  child.pid = pid;
  child.fd = fds[1];
  return child;
}

// The pipe is closed before the wait: a child that reads to the end of its input would otherwise
// not finish, and both would hang. Clearing fd and pid makes a second call do neither again.
ChildStatus finish_pipe_child(PipeChild& child) {
  if (child.fd >= 0) ::close(child.fd);
  child.fd = -1;
  if (child.pid < 0) {
    ChildStatus failed;
    failed.error = child.error;
    return failed;
  }
  ChildStatus result = wait_for(child.pid);
  child.pid = -1;
  return result;
}

// Writing to a pipe without a reader then fails with EPIPE instead of killing the process. errno
// is saved, as the calls after the write may change it.
ssize_t write_without_sigpipe(int fd, const void* data, size_t n) {
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &block, &old);
  ssize_t written = ::write(fd, data, n);
  int error = errno;
  // Take away a SIGPIPE this write raised, unless one was pending before.
  if (written < 0 && error == EPIPE && !sigismember(&old, SIGPIPE)) {
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE)) {
      // A zero timeout removes the pending signal without waiting for one.
      timespec zero{0, 0};
      ::sigtimedwait(&block, nullptr, &zero);
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return written;
}

// A write may take only part: if 4 of 10 bytes go out, the next call sends the other 6. After
// false, some bytes may already have been written.
bool write_all(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write_without_sigpipe(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Only spaces and tabs separate words. Quotes have no meaning, so a quoted phrase is split and
// keeps its quote marks.
std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::string executable_directory() {
  char buffer[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  // readlink adds no closing NUL, so the length has to be given.
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  // A program directly under the root gives "/", not an empty string, which stands for failure.
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace qlwn
