#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/headless_program.h"

namespace qlwn {
namespace {

long entries(const std::string& dir) {
  return std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator());
}

TEST(FileIo, ReplacesWholeFileAndReadsItBack) {
  std::string dir = test::make_temp_dir("fileio");
  std::string path = dir + "/a.bin";
  ASSERT_TRUE(write_file_atomically(path, std::string("first")));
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
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4;
  setrlimit(RLIMIT_FSIZE, &small);
  bool ok = write_file_atomically(path, std::string(100, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(ok);
  auto bytes = read_whole_file(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "old contents");
  EXPECT_EQ(entries(dir), 1);
  std::filesystem::remove_all(dir);
}

TEST(FileIo, RefusesFifosAndMissingFiles) {
  std::string dir = test::make_temp_dir("fileio");
  std::string fifo = dir + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(read_whole_file(fifo));
  EXPECT_FALSE(regular_file_exists(fifo));
  EXPECT_FALSE(read_whole_file(dir + "/none"));
  EXPECT_FALSE(regular_file_exists(dir));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qlwn
