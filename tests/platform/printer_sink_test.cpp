#include "platform/printer_sink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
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

}  // namespace
}  // namespace qlwn
