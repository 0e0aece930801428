// Starting other programs: always with an argument vector, never through a
// shell command line.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace qlwn {

struct ChildStatus {
  bool started = false;
  int error = 0;        // errno of the failed start when not started
  int exit_status = 0;  // the exit code, or 128 + signal number
  bool ok() const { return started && exit_status == 0; }
};

// Runs argv[0] (a path; a name without "/" is looked up on PATH) with the
// terminal and standard streams of this process and waits for it. Interrupt
// and quit signals from the terminal are meant for the child meanwhile; this
// process ignores them and takes the terminal's foreground back afterwards.
ChildStatus run_child(const std::vector<std::string>& argv);

// Replaces this process with argv[0] (a path); returns the errno when that
// fails.
int replace_process(const std::vector<std::string>& argv);

// A child that reads what this process writes into `fd` on its standard
// input; its output goes to /dev/null so that it cannot disturb the screen.
struct PipeChild {
  int pid = -1;
  int fd = -1;
  int error = 0;  // errno of the failed start
};
PipeChild start_pipe_child(const std::vector<std::string>& argv);
// Closes the pipe and waits for the child.
ChildStatus finish_pipe_child(PipeChild& child);

// Writes all bytes, going on after short writes and interruptions; false on
// any error. A closed pipe is an error, not a signal.
bool write_all(int fd, std::string_view bytes);

// One write(2) whose reader may have gone away: that gives EPIPE, never a
// SIGPIPE that would end the program.
ssize_t write_without_sigpipe(int fd, const void* data, size_t n);

// Splits a command text into words at blanks and tabs (no quoting: the words
// go to the program as they stand).
std::vector<std::string> split_words(std::string_view text);

// The directory of this program's executable ("" when it cannot be told).
std::string executable_directory();

}  // namespace qlwn
