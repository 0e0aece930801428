#include "platform/printer_sink.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "support/headless_program.h"

namespace qlwn {
namespace {

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PrinterSink, TargetsFromEnvironmentOrDefaultFile) {
  PrinterSink s;
  ::unsetenv("QLWN_LPT2");
  EXPECT_EQ(prn_target(s, 1), "LPT2.PRN");
  ::setenv("QLWN_LPT2", "/tmp/x.prn", 1);
  EXPECT_EQ(prn_target(s, 1), "/tmp/x.prn");
  ::unsetenv("QLWN_LPT2");
  s.targets[3] = "|lp -o raw";
  EXPECT_EQ(prn_target(s, 3), "|lp -o raw");
  EXPECT_EQ(prn_target(s, 4), "");
}

TEST(PrinterSink, FileIsAppendedAndBuffered) {
  std::string dir = test::make_temp_dir("sink");
  std::string path = dir + "/out.prn";
  { std::ofstream(path) << "old"; }
  PrinterSink s;
  s.targets[0] = path;
  EXPECT_TRUE(prn_status(s, 0));
  for (char c : std::string("new")) EXPECT_TRUE(prn_write_byte(s, 0, static_cast<uint8_t>(c)));
  EXPECT_EQ(file_text(path), "old");  // still buffered
  EXPECT_TRUE(prn_close(s));
  EXPECT_EQ(file_text(path), "oldnew");
  // A large job goes out in pieces while it is written.
  std::string big(3 * PRINTER_BUFFER_SIZE + 5, 'x');
  for (char c : big) prn_write_byte(s, 0, static_cast<uint8_t>(c));
  EXPECT_GE(file_text(path).size(), 3 * PRINTER_BUFFER_SIZE);
  EXPECT_TRUE(prn_close(s));
  EXPECT_EQ(file_text(path).size(), 6 + big.size());
}

TEST(PrinterSink, UnwritableTargetIsNotReadyAndRetriedOnStatus) {
  std::string dir = test::make_temp_dir("sink");
  PrinterSink s;
  s.targets[1] = dir + "/missing/dir/out.prn";
  EXPECT_FALSE(prn_status(s, 1));
  EXPECT_FALSE(prn_write_byte(s, 1, 'a'));
  EXPECT_FALSE(prn_close(s));
  s.targets[1] = dir + "/out.prn";
  EXPECT_TRUE(prn_status(s, 1));
  EXPECT_TRUE(prn_close(s));
}

TEST(PrinterSink, FullDeviceFailsOnFlushAndCanBeDiscarded) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  PrinterSink s;
  s.targets[0] = "/dev/full";
  EXPECT_TRUE(prn_status(s, 0));  // opens fine
  EXPECT_TRUE(prn_write_byte(s, 0, 'a'));
  EXPECT_FALSE(prn_flush(s));
  EXPECT_FALSE(prn_status(s, 0));
  EXPECT_FALSE(prn_write_byte(s, 0, 'b'));
  prn_discard_failed(s);
  EXPECT_TRUE(prn_status(s, 0));
  EXPECT_TRUE(prn_close(s));
}

TEST(PrinterSink, ProgramGetsTheJobOnStandardInput) {
  std::string dir = test::make_temp_dir("sink");
  std::string out = dir + "/job";
  PrinterSink s;
  // No shell: the words go to the program as they stand.
  s.targets[2] = "|dd status=none of=" + out;
  EXPECT_TRUE(prn_status(s, 2));
  for (char c : std::string("job;$HOME")) prn_write_byte(s, 2, static_cast<uint8_t>(c));
  EXPECT_TRUE(prn_close(s));
  EXPECT_EQ(file_text(out), "job;$HOME");

  // A program that does not exist, and one that fails, are failures.
  s.targets[2] = "|/no/such/program";
  EXPECT_FALSE(prn_status(s, 2));
  EXPECT_FALSE(prn_close(s));
  s.targets[2] = "|false";
  EXPECT_TRUE(prn_status(s, 2));
  prn_write_byte(s, 2, 'x');
  EXPECT_FALSE(prn_close(s));
}

TEST(PrinterSink, ProgramThatQuitsEarlyDoesNotKillUs) {
  PrinterSink s;
  s.targets[0] = "|true";
  ASSERT_TRUE(prn_status(s, 0));
  ::usleep(50000);
  std::string big(4 * PRINTER_BUFFER_SIZE, 'x');
  bool ok = true;
  for (char c : big) ok = prn_write_byte(s, 0, static_cast<uint8_t>(c)) && ok;
  ok = prn_flush(s) && ok;
  EXPECT_FALSE(ok);
  prn_close(s);
}

// A FIFO with a reader that the test holds but never reads from: it takes
// what fits in the pipe and then nothing.
struct StalledFifo {
  std::string path;
  int reader = -1;
  explicit StalledFifo(const std::string& dir) : path(dir + "/printer") {
    ::mkfifo(path.c_str(), 0600);
    reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  }
  ~StalledFifo() {
    if (reader >= 0) ::close(reader);
  }
};

// A wait function that answers MORE a few times, then `last`; it counts its
// calls and the stalls begun.
struct CountingWait {
  int calls = 0, stalls = 0;
  SinkWait last;
  int patience = 3;
  std::function<SinkWait(bool)> get() {
    return [this](bool began) {
      ++calls;
      if (began) ++stalls;
      ::usleep(1000);
      return calls > patience ? last : SinkWait::MORE;
    };
  }
};

TEST(PrinterSink, StalledFifoNeverBlocksAndAsksItsWaitFunction) {
  for (SinkWait answer : {SinkWait::STALLED, SinkWait::ABANDON}) {
    std::string dir = test::make_temp_dir("sink");
    StalledFifo fifo(dir);
    ASSERT_GE(fifo.reader, 0);
    PrinterSink s;
    s.targets[0] = fifo.path;
    CountingWait w{0, 0, answer};
    s.wait = w.get();
    std::vector<uint8_t> job(3 * PRINTER_BUFFER_SIZE, 'x');
    ASSERT_TRUE(prn_status(s, 0));
    EXPECT_FALSE(prn_write(s, 0, job.data(), job.size()));
    EXPECT_TRUE(s.failed);
    EXPECT_EQ(s.error, answer == SinkWait::STALLED ? "the printer takes no data" : "printing abandoned");
    EXPECT_EQ(w.calls, w.patience + 1);
    EXPECT_EQ(w.stalls, 1);
    EXPECT_GT(s.bytes_written, 0u);  // what the pipe holds went out
    EXPECT_FALSE(s.buffer.empty());  // the rest is kept for a retry
    prn_discard_failed(s);
    EXPECT_TRUE(prn_close(s));
  }
}

TEST(PrinterSink, FifoWhoseReaderEndsIsAnErrorNotASignal) {
  std::string dir = test::make_temp_dir("sink");
  StalledFifo fifo(dir);
  PrinterSink s;
  s.targets[0] = fifo.path;
  ASSERT_TRUE(prn_status(s, 0));
  ::close(fifo.reader);
  fifo.reader = -1;
  std::vector<uint8_t> job(2 * PRINTER_BUFFER_SIZE, 'x');
  EXPECT_FALSE(prn_write(s, 0, job.data(), job.size()));
  EXPECT_EQ(s.error, std::strerror(EPIPE));
  EXPECT_FALSE(prn_close(s));
  // A FIFO without any reader is not ready, at once.
  EXPECT_FALSE(prn_status(s, 0));
  EXPECT_FALSE(prn_close(s));
}

TEST(PrinterSink, ProgramThatNeverReadsOrEndsCanBeAbandoned) {
  PrinterSink s;
  s.targets[0] = "|sleep 30";
  CountingWait w{0, 0, SinkWait::STALLED};
  s.wait = w.get();
  ASSERT_TRUE(prn_status(s, 0));
  // Closing waits for the program with a bound and leaves it running.
  EXPECT_FALSE(prn_close(s));
  EXPECT_EQ(s.error, "the printer program does not end");
  EXPECT_TRUE(prn_program_running(s));
  pid_t pid = s.child;
  prn_abandon(s);
  EXPECT_FALSE(prn_program_running(s));
  EXPECT_NE(::kill(pid, 0), 0);  // ended and reaped

  // A job it never reads, abandoned from the wait function.
  CountingWait abandon{0, 0, SinkWait::ABANDON};
  s.wait = abandon.get();
  ASSERT_TRUE(prn_status(s, 0));
  std::vector<uint8_t> job(4 * PRINTER_BUFFER_SIZE, 'x');
  EXPECT_FALSE(prn_write(s, 0, job.data(), job.size()));
  EXPECT_EQ(s.error, "printing abandoned");
  prn_abandon(s);
  EXPECT_FALSE(prn_program_running(s));
}

// A printer program's output and errors go to /dev/null, never to the
// screen (here: the test's own standard output and error).
TEST(PrinterSink, ProgramOutputGoesNowhere) {
  PrinterSink s;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  s.targets[0] = "|cat";
  ASSERT_TRUE(prn_status(s, 0));
  for (char c : std::string("noise on stdout\n")) prn_write_byte(s, 0, static_cast<uint8_t>(c));
  bool cat_ok = prn_close(s);
  s.targets[0] = "|ls /no/such/directory";
  ASSERT_TRUE(prn_status(s, 0));
  bool ls_ok = prn_close(s);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(cat_ok);
  EXPECT_FALSE(ls_ok);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace qlwn
