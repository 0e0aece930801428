/*
 * Runs form_read, form_write and form_read_info on real files in a temporary directory, with a
 * headless program standing in for screen and keyboard. The checks follow what happens around the
 * coding: print options, colours, message boxes, the bell, loaded_name and what is left on disk. A
 * message box waits for a key, so failing calls go through run_until_keys_end: with no key queued
 * it stops at the box, whose text can then be checked, and with a Space queued the call finishes
 * and gives its result.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "forms/form_file.h"
#include "platform/file_io.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

using Bytes = std::vector<uint8_t>;

void write_bytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An unreadable file gives the same empty vector as an empty one.
Bytes read_bytes(const std::string& path) { return read_whole_file(path).value_or(Bytes{}); }

struct FormFileTest : ::testing::Test {
  test::HeadlessProgram h;
  // This refers into h, so h must stay declared first.
  Program& p = h.p();
  std::string dir = test::make_temp_dir("formfile");
  void SetUp() override {
    // Each role has its own number as its colour, so a mixed-up role shows in a cell. The colours
    // must be set before form_clear_storage uses them.
    for (int i = 0; i < COLOR_ROLE_COUNT; ++i) p.config.colors[i] = static_cast<uint8_t>(i);
    form_reset(p.form, p.print_options);
    form_clear_storage(p.form, p.config.colors);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  size_t files_in_dir() {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
  }
};

TEST_F(FormFileTest, ReadFillsTheFormAndPlacesTheAutoNumber) {
  // 2 x 8 master, auto number at line 2 column 6 with 5 digits (two of them
  // past the last column), a protected bold cell and print defaults.
  Bytes file = {'V', 3,   2,   8,   'M', 'N', 2,    6,   5, '1', '2', '3', '4', '5', 'I', 2, 'h', 'i', 'F',
                'D', '.', '.', '8', '.', '.', '.',  '.', 0, 0,   2,   77,  'L', 5,   0,   0, 0,   0,   0,
                0,   'B', 'a', 8,   ' ', 7,   0x50, 8,   0, 7,   8,   ' ', 8,   8,   0,   8, '*'};
  std::string path = dir + "/A.FRM";
  write_bytes(path, file);
  p.form.settings.file_name = path;
  // Set to 0 so that the 5 expected below must come from the file.
  p.print_options.font_number = 0;
  ASSERT_EQ(form_read(p, path), FORM_READ_OK);
  const FormSettings& s = p.form.settings;
  EXPECT_EQ(s.loaded_name, path);
  EXPECT_EQ(s.version, 3);
  EXPECT_EQ(s.origin, ORIGIN_VERSION);
  EXPECT_EQ(s.description, "hi");
  // Five bytes of version, size and type, then 'N', line, column and width, put the first digit at
  // index 9.
  EXPECT_EQ(s.auto_number.file_position, 9u);
  std::string line2;
  for (int c = 0; c < 8; ++c) line2 += static_cast<char>(p.form.cell(1, c).ch);
  // The body has only spaces in this line; the digits come from the 'N' record. Column 6 is index
  // 5, which leaves room for three of the five.
  EXPECT_EQ(line2, "     123");
  EXPECT_EQ(p.form.cell(1, 8).ch, ' ');
  EXPECT_EQ(p.form.cell(0, 0).ch, 'a');
  EXPECT_EQ(p.form.flag(0, 0), 0x50);
  EXPECT_EQ(p.form.cell(0, 0).colour, cell_colour(p.form, p.config.colors, 0, 0));
  // The flag 0x50 combines Protected, which sets the background, with Bold, which sets the
  // foreground.
  EXPECT_EQ(p.form.cell(0, 0).colour, (COLOR_EDIT_PROTECTED_BG << 4) | COLOR_EDIT_BOLD);
  EXPECT_TRUE(p.print_options.draft);
  EXPECT_TRUE(p.print_options.eight_lpi);
  EXPECT_EQ(p.print_options.copies, 2);
  EXPECT_EQ(p.print_options.font_number, 5);
  EXPECT_EQ(h.platform.bell_count(), 0);
  EXPECT_FALSE(h.shows("Read Form"));  // the window is gone
}

TEST_F(FormFileTest, ReadFailuresShowTheirBoxes) {
  std::string bad = dir + "/BAD.FRM";
  write_bytes(bad, {'V', 0, 2, 8, 'M', 'B'});
  std::filesystem::create_directory(dir + "/SUB.FRM");
  struct Case {
    std::string path;
    int result;
    const char* title;
    const char* line;
  };
  const Case cases[] = {
      {dir + "/MISSING.FRM", FORM_READ_ERROR, "Error Reading Form", "A disk error was encountered while reading."},
      {dir + "/SUB.FRM", FORM_READ_ERROR, "Error Reading Form", "Quillon could not read your form."},
      {bad, FORM_FORMAT_ERROR, "Form Format Error", "does not appear to be an Quillon' form."},
  };
  for (const Case& c : cases) {
    test::HeadlessProgram h2;
    Program& q = h2.p();
    int result = -1;
    // Without keys the run stops at the box, which can then be read.
    EXPECT_FALSE(h2.run_until_keys_end([&] { result = form_read(q, c.path); }));
    EXPECT_TRUE(h2.shows(c.title)) << c.path;
    EXPECT_TRUE(h2.shows(c.line)) << c.path;
    EXPECT_TRUE(h2.shows("Read Form")) << c.path;
    EXPECT_EQ(h2.platform.bell_count(), 1);
    // The first run never left the box, so result is still -1. This second run reads the file
    // again from the start, which is why the bell is counted before it.
    h2.keys("Space");
    h2.run_until_keys_end([&] { result = form_read(q, c.path); });
    EXPECT_EQ(result, c.result) << c.path;
    // A form that failed to read is not the file on disk: saving must ask.
    EXPECT_EQ(q.form.settings.loaded_name, "") << c.path;
  }
}

TEST_F(FormFileTest, WriteThenReadGivesTheSameForm) {
  p.form.settings.lines = 10;
  p.form.settings.columns = 12;
  p.form.cell(9, 11).ch = 'Q';
  p.form.flag(9, 11) = CellFlags::Underline;
  p.form.settings.has_formulas = true;
  p.form.settings.formulas[2] = "X=1";
  std::string path = dir + "/SAVED.FRM";
  p.form.settings.file_name = path;
  ASSERT_EQ(form_write(p, path), 0);
  EXPECT_EQ(read_bytes(path), encode_form(p.form));
  EXPECT_EQ(files_in_dir(), 1u);

  // A second program has nothing of the saved form in memory, so the values below must come from
  // the file.
  test::HeadlessProgram h2;
  ASSERT_EQ(form_read(h2.p(), path), FORM_READ_OK);
  EXPECT_EQ(h2.p().form.cell(9, 11).ch, 'Q');
  EXPECT_EQ(h2.p().form.flag(9, 11), CellFlags::Underline);
  EXPECT_EQ(h2.p().form.settings.formulas[2], "X=1");
}

// A file-size limit makes every write past it fail, for root as well.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Passing the limit raises SIGXFSZ, which by default ends the process; when it is ignored, the
    // write fails with an error instead.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit is lowered, so the destructor may raise it again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so that no write can meet it once the signal is active again.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

TEST_F(FormFileTest, FailedSaveKeepsTheOldFile) {
  std::string path = dir + "/KEEP.FRM";
  ASSERT_EQ(form_write(p, path), 0);
  Bytes old = read_bytes(path);
  // A bigger form that cannot be written whole.
  for (int line = 0; line < 64; ++line)
    for (int column = 0; column < 80; ++column) p.form.cell(line, column).ch = static_cast<uint8_t>(line + column);
  // Neighbouring cells in a line differ, so their characters do not pack: 64 * 80 = 5120 bytes,
  // far above the limit of 1000.
  ASSERT_GT(encode_form(p.form).size(), 2000u);
  int result = -1;
  {
    // The limit holds for the whole process, so its scope covers just the save.
    FileSizeLimit limit(1000);
    h.run_until_keys_end([&] { result = form_write(p, path); });
  }
  EXPECT_TRUE(h.shows("Disk error!  Couldn't save " + path + "!"));
  EXPECT_TRUE(h.shows("Are you out of disk space?  Do you have a write protect on the diskette?"));
  EXPECT_TRUE(h.shows("Correct the problem and try to save again!  Press any key to continue."));
  EXPECT_EQ(h.platform.bell_count(), 1);
  h.keys("Space");
  {
    FileSizeLimit limit(1000);
    h.run_until_keys_end([&] { result = form_write(p, path); });
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(read_bytes(path), old);
  EXPECT_EQ(files_in_dir(), 1u);  // no temporary file left behind
}

TEST_F(FormFileTest, FailedSaveInAReadOnlyDirectory) {
  // Root is not held back by permission bits, so the save would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  std::string path = dir + "/KEEP.FRM";
  ASSERT_EQ(form_write(p, path), 0);
  Bytes old = read_bytes(path);
  chmod(dir.c_str(), 0555);
  p.form.cell(0, 0).ch = 'z';
  int result = -1;
  // The key is queued beforehand, so one run passes the box and returns.
  h.keys("Space");
  h.run_until_keys_end([&] { result = form_write(p, path); });
  // Write permission must be back before TearDown, which could not delete the file otherwise.
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(read_bytes(path), old);
}

TEST_F(FormFileTest, InfoOfFilesOnDisk) {
  p.form.settings.description = "Order";
  p.form.settings.lines = 20;
  std::string path = dir + "/ORDER.FRM";
  ASSERT_EQ(form_write(p, path), 0);
  FormInfo info;
  form_read_info(p, path, info);
  EXPECT_EQ(info.lines, 20);
  EXPECT_EQ(info.columns, 80);
  EXPECT_EQ(info.description, "Order");

  FormInfo missing;
  // A file that cannot be read must replace old contents with the defaults, not leave them
  // standing.
  missing.description = "stale";
  form_read_info(p, dir + "/NONE.FRM", missing);
  EXPECT_EQ(missing.description, "Old form.  No description yet!");
  EXPECT_EQ(missing.lines, 0);
}

}  // namespace
}  // namespace qlwn
