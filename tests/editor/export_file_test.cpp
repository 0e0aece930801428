/*
 * Checks that export text is written, appended or refused as asked, using real files in a
 * temporary directory. export_file_write takes the target, the text, an append flag and the path
 * of the form's own file, which must not become the target. Its status tells a target that could
 * not be opened from a write that failed later.
 */
#include "editor/transfer/export_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/headless_program.h"

namespace qlwn {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class ExportFile : public ::testing::Test {
 protected:
  std::string dir = test::make_temp_dir("export");
  std::string path = dir + "/out.txt";
};

TEST_F(ExportFile, AppendTwiceThenOverwrite) {
  ASSERT_EQ(export_file_write(path, "a\r\n", true, ""), ExportFileStatus::Written);
  ASSERT_EQ(export_file_write(path, "b\r\n", true, ""), ExportFileStatus::Written);
  EXPECT_EQ(read_file(path), "a\r\nb\r\n");
  EXPECT_TRUE(export_target_exists(path));
  ASSERT_EQ(export_file_write(path, "c\r\n", false, ""), ExportFileStatus::Written);
  EXPECT_EQ(read_file(path), "c\r\n");
}

// Opening a FIFO for writing normally blocks until a reader appears, so the refusal has to come
// without waiting or this test hangs.
TEST_F(ExportFile, RefusesFifoDirectoryAndTheFormsOwnFile) {
  std::string fifo = dir + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(export_file_write(fifo, "x", true, ""), ExportFileStatus::OpenFailed);
  EXPECT_EQ(export_file_write(fifo, "x", false, ""), ExportFileStatus::OpenFailed);
  EXPECT_EQ(export_file_write(dir, "x", false, ""), ExportFileStatus::OpenFailed);
  std::string form = dir + "/FORM.FRM";
  write_file(form, "form bytes");
  std::string link = dir + "/alias.txt";
  ASSERT_EQ(symlink(form.c_str(), link.c_str()), 0);
  // The link has another name but leads to the form, so comparing path strings alone would not
  // catch it.
  EXPECT_EQ(export_file_write(link, "x", false, form), ExportFileStatus::OpenFailed);
  EXPECT_EQ(export_file_write(form, "x", true, form), ExportFileStatus::OpenFailed);
  EXPECT_EQ(read_file(form), "form bytes");
}

TEST_F(ExportFile, MissingDirectoryFailsToOpen) {
  EXPECT_EQ(export_file_write(dir + "/no/such/out.txt", "x", true, ""), ExportFileStatus::OpenFailed);
  EXPECT_FALSE(export_target_exists(dir + "/no/such/out.txt"));
}

// A file-size limit hit in the middle of the write leaves the old file as it
// was, in both modes. Runs in a child so the limit stays there.
TEST_F(ExportFile, SizeLimitMidWriteKeepsTheOldFile) {
  const std::string old_bytes(1000, 'o');
  for (bool append : {true, false}) {
    write_file(path, old_bytes);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // By default SIGXFSZ ends the process; when it is ignored, the write that hits the limit
      // returns an error the function can report.
      signal(SIGXFSZ, SIG_IGN);
      // The 1000 old bytes fit under 4096, but the 100000 new ones do not.
      struct rlimit limit = {4096, 4096};
      setrlimit(RLIMIT_FSIZE, &limit);
      ExportFileStatus st = export_file_write(path, std::string(100000, 'n'), append, "");
      // _exit skips the exit handlers inherited from the test program, and the exit code carries
      // the result to the parent.
      _exit(st == ExportFileStatus::WriteFailed ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "append " << append;
    EXPECT_EQ(read_file(path), old_bytes) << "append " << append;
  }
}

}  // namespace
}  // namespace qlwn
