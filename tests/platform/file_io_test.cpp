/*
 * Tests saving and reading on a real file system, each test in its own temporary directory. Saves
 * must replace a file completely or leave it untouched, keep links and modes, and clean up
 * temporaries. Several tests count directory entries afterwards, since a leftover temporary shows
 * only there. Limits, signal handlers and the umask belong to the whole process, so tests that
 * change them restore them before asserting.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "support/headless_program.h"

namespace qlwn {
namespace {

// Counts files, links and subdirectories of this directory only, hidden names included; "." and
// ".." are not counted.
long entries(const std::string& dir) {
  return std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator());
}

TEST(FileIo, ReplacesWholeFileAndReadsItBack) {
  std::string dir = test::make_temp_dir("fileio");
  std::string path = dir + "/a.bin";
  ASSERT_TRUE(write_file_atomically(path, std::string("first")));
  // Shorter than the first text on purpose: overwriting in place without truncating would leave
  // "2ndst".
  ASSERT_TRUE(write_file_atomically(path, std::string("2nd")));
  auto bytes = read_whole_file(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "2nd");
  EXPECT_EQ(entries(dir), 1);  // no temporary left behind
  std::filesystem::remove_all(dir);
}

TEST(FileIo, FailedWriteKeepsTheOldFile) {
  std::string dir = test::make_temp_dir("fileio");
  std::string path = dir + "/a.bin";
  ASSERT_TRUE(write_file_atomically(path, std::string("old contents")));
  // A file-size limit makes the write fail part way.
  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  // The default action of SIGXFSZ ends the process. With the signal ignored, the write that passes
  // the limit returns an error instead.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered, so the process can raise it again. 4 bytes let the 100-byte
  // write start but not finish.
  small.rlim_cur = 4;
  setrlimit(RLIMIT_FSIZE, &small);
  bool ok = write_file_atomically(path, std::string(100, 'x'));
  // Restored before any check, because a failed ASSERT returns at once and would leave the limit
  // on for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(ok);
  auto bytes = read_whole_file(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "old contents");
  EXPECT_EQ(entries(dir), 1);
  std::filesystem::remove_all(dir);
}

std::string text_of(const std::string& path) {
  auto bytes = read_whole_file(path);
  // The marker keeps an unreadable file apart from an empty one.
  return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

mode_t mode_of(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  // Keeps the permission, set-id and sticky bits and drops the file type.
  return st.st_mode & 07777;
}

// The pid of a process that has ended.
pid_t ended_pid() {
  pid_t pid = ::fork();
  // _exit skips the exit handlers and buffered output copied from the test process. The parent
  // must then wait for the child, as an unreaped process still holds its pid.
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST(FileIo, SavingThroughLinksReplacesTheTargetAndKeepsTheLinks) {
  std::string dir = test::make_temp_dir("fileio");
  std::filesystem::create_directory(dir + "/masters");
  std::filesystem::create_directory(dir + "/work");
  std::string target = dir + "/masters/A.FRM";
  ASSERT_TRUE(write_file_atomically(target, std::string("v1")));
  // A relative link, and a link to that link from another directory.
  std::filesystem::create_symlink("../masters/A.FRM", dir + "/work/A.FRM");
  // The chain is B.FRM, work/A.FRM, masters/A.FRM. The middle link is relative and has to be
  // resolved from work, not from the directory of B.FRM or the current one.
  std::filesystem::create_symlink(dir + "/work/A.FRM", dir + "/B.FRM");
  ASSERT_TRUE(write_file_atomically(dir + "/B.FRM", std::string("v2")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/B.FRM"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/work/A.FRM"));
  EXPECT_EQ(text_of(target), "v2");
  ASSERT_TRUE(write_file_atomically(dir + "/work/A.FRM", std::string("v3")));
  EXPECT_EQ(text_of(dir + "/B.FRM"), "v3");
  // One entry in each directory: the link or the target itself, and no temporary beside either.
  EXPECT_EQ(entries(dir + "/work"), 1);
  EXPECT_EQ(entries(dir + "/masters"), 1);
  // A link whose target does not exist yet creates the target.
  std::filesystem::create_symlink("NEW.FRM", dir + "/dangling");
  ASSERT_TRUE(write_file_atomically(dir + "/dangling", std::string("new")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/dangling"));
  EXPECT_EQ(text_of(dir + "/NEW.FRM"), "new");
  // A loop of links is refused.
  std::filesystem::create_symlink("loop2", dir + "/loop1");
  std::filesystem::create_symlink("loop1", dir + "/loop2");
  EXPECT_FALSE(write_file_atomically(dir + "/loop1", std::string("x")));
}

TEST(FileIo, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
  std::string dir = test::make_temp_dir("fileio");
  // New files start from 0666 less the umask: 077 leaves 0600 and 022 leaves 0644.
  mode_t saved = ::umask(077);
  bool ok = write_file_atomically(dir + "/private", std::string("a"));
  ::umask(022);
  // The call stands before "&& ok" so that it runs even if the first save failed.
  ok = write_file_atomically(dir + "/shared", std::string("a")) && ok;
  ::umask(saved);
  ASSERT_TRUE(ok);
  EXPECT_EQ(mode_of(dir + "/private"), 0600u);
  EXPECT_EQ(mode_of(dir + "/shared"), 0644u);
  ::chmod((dir + "/shared").c_str(), 0640);
  ASSERT_TRUE(write_file_atomically(dir + "/shared", std::string("b")));
  // The mode set by hand survives the save; a newly created file would have had 0644 or whatever
  // the umask gives.
  EXPECT_EQ(mode_of(dir + "/shared"), 0640u);
}

TEST(FileIo, SaveRemovesTemporariesThatInterruptedSavesLeft) {
  std::string dir = test::make_temp_dir("fileio");
  std::string path = dir + "/A.FRM";
  ASSERT_TRUE(write_file_atomically(path, std::string("old")));
  // Left by a killed save of A.FRM, by a save of another file, and one that a
  // running process is writing now.
  std::string dead = std::to_string(ended_pid());
  // A temporary is named after the file it will replace and the pid of its writer. A save removes
  // one only if the name is its own file's and that process is gone; the two others below each
  // break one condition.
  std::string stale = dir + "/.A.FRM.qlwn-" + dead + "-Ab12Cd";
  std::string other_file = dir + "/.B.FRM.qlwn-" + dead + "-Ab12Cd";
  std::string in_progress = dir + "/.A.FRM.qlwn-1-Ab12Cd";  // init never goes away
  for (const std::string& p : {stale, other_file, in_progress}) std::ofstream(p) << "partial";
  ASSERT_TRUE(write_file_atomically(path, std::string("new")));
  EXPECT_EQ(text_of(path), "new");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(other_file));
  EXPECT_TRUE(std::filesystem::exists(in_progress));
}

TEST(FileIo, RefusesFifosAndMissingFiles) {
  std::string dir = test::make_temp_dir("fileio");
  std::string fifo = dir + "/pipe";
  // Opening a FIFO with no writer normally blocks, so a reader that did not refuse it could hang
  // the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(read_whole_file(fifo));
  EXPECT_FALSE(regular_file_exists(fifo));
  EXPECT_FALSE(read_whole_file(dir + "/none"));
  EXPECT_FALSE(regular_file_exists(dir));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qlwn
