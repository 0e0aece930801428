/*
 * Follows a master form as it becomes a completed form and back again. form_fill_out protects the
 * design, blanks the field markers, stamps automatic number, date and time, and changes the type
 * and file extension; form_to_master reverses the type after asking its questions. The automatic
 * number links memory to disk: its next value is written into the master file at the position
 * remembered in the settings, so tests of a successful advance save and reload the form first.
 */
#include "forms/fill_out.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "forms/date_time_formats.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "platform/file_io.h"
#include "settings/configuration_defaults.h"
#include "support/form_cells.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct FillOut : ::testing::Test {
  test::HeadlessProgram h;
  Program& p = h.p();
  std::string dir = test::make_temp_dir("fillout");

  void SetUp() override {
    set_default_configuration(p);
    form_reset(p.form, p.print_options);
    form_clear_storage(p.form, p.config.colors);
    p.form.settings.type = FORM_MASTER;
    p.form.settings.lines = 10;
    p.form.settings.columns = 40;
  }

  void put(int line, int column, const std::string& text, uint8_t flags = 0) {
    test::put_text(p.form, line, column, text, flags);
  }
  std::string text(int line, int column, int length) const { return test::cells_text(p.form, line, column, length); }
  bool is_protected(int line, int column) const { return p.form.flag(line, column) & CellFlags::Protected; }

  // Writes the master in memory to a file and reads it back as the main
  // menu's fill-out does.
  std::string save_and_reload(const std::string& name) {
    std::string path = dir + "/" + name;
    // The name must be set before filling out, because the number is later advanced in the file
    // that the settings name.
    p.form.settings.file_name = path;
    EXPECT_EQ(form_write(p, path), 0);
    form_clear_storage(p.form, p.config.colors);
    p.form.settings.type = FORM_MASTER;
    EXPECT_EQ(form_read(p, path), 0);
    return path;
  }

  // Returns a marker text when the file is missing or ends too early, so a bad position fails the
  // comparison and no byte past the end is read.
  std::string file_bytes_at(const std::string& path, uint32_t position, size_t width) {
    auto bytes = read_whole_file(path);
    if (!bytes || bytes->size() < position + width) return "<short>";
    return std::string(bytes->begin() + position, bytes->begin() + position + width);
  }

  // Line and column are counted from one, as the settings keep them, while put counts from zero;
  // hence the two subtractions. The width is the number of digits, leading zeros included.
  void set_auto_number(int line, int column, const std::string& digits) {
    AutoNumberField& n = p.form.settings.auto_number;
    n.present = true;
    n.line = line;
    n.column = column;
    n.width = static_cast<int>(digits.size());
    n.digits = digits;
    put(line - 1, column - 1, digits);
  }
};

// "Name:" and ten markers fill columns 0 to 14, and exactly these become protected. The untouched
// blanks from column 15 on stay open for entry, as does the empty line below.
TEST_F(FillOut, DesignBecomesProtectedAndMarkersBecomeProtectedBlanks) {
  put(2, 0, "Name:" + std::string(10, '~'));
  p.form.settings.description = "Customer card";
  p.form.settings.loaded_name = "/somewhere/CARD.FRM";
  p.form.settings.file_name = dir + "/CARD.FRM";
  form_fill_out(p);
  EXPECT_EQ(text(2, 0, 16), "Name:           ");
  for (int c = 0; c < 15; ++c) EXPECT_TRUE(is_protected(2, c)) << c;
  for (int c = 15; c < 40; ++c) EXPECT_FALSE(is_protected(2, c)) << c;
  EXPECT_FALSE(is_protected(3, 0));
  EXPECT_EQ(p.form.settings.type, FORM_COMPLETED);
  EXPECT_EQ(p.form.settings.description, "");
  EXPECT_EQ(p.form.settings.loaded_name, "");
  EXPECT_EQ(p.form.settings.file_name, dir + "/CARD.FOF");
  EXPECT_EQ(p.form.cell(2, 0).colour, cell_colour(p.form, p.config.colors, 2, 0));
}

// The form shows the number as it was read and the file gets the next one. The width never grows:
// 99 is followed by 00. The number's cells stay unprotected, unlike the label beside them.
TEST_F(FillOut, AutoNumberIsShownAndAdvancedInTheMasterFile) {
  struct Case {
    std::string digits, shown, on_disk;
  };
  const Case cases[] = {{"00041", "00041", "00042"}, {"99", "99", "00"}, {"999999999", "999999999", "000000000"}};
  for (const Case& c : cases) {
    // The previous case left a completed form behind, so each case starts again from an empty
    // master.
    SetUp();
    put(0, 0, "No.", 0);
    set_auto_number(1, 5, c.digits);
    std::string path = save_and_reload("NUMBER.FRM");
    uint32_t position = p.form.settings.auto_number.file_position;
    ASSERT_EQ(file_bytes_at(path, position, c.digits.size()), c.digits);
    form_fill_out(p);
    EXPECT_EQ(text(0, 4, static_cast<int>(c.digits.size())), c.shown);
    EXPECT_FALSE(is_protected(0, 4));
    EXPECT_TRUE(is_protected(0, 0));
    EXPECT_EQ(file_bytes_at(path, position, c.digits.size()), c.on_disk) << c.digits;
    EXPECT_EQ(h.platform.bell_count(), 0);
  }
}

TEST_F(FillOut, ANumberThatCannotBeAdvancedIsReported) {
  set_auto_number(1, 5, "00041");
  std::string path = save_and_reload("NUMBER.FRM");
  uint32_t position = p.form.settings.auto_number.file_position;
  // Someone else changed the file since it was read.
  auto bytes = *read_whole_file(path);
  // Changes the last of the five digits, so the file says 00047 while memory still says 00041. The
  // mismatch must stop the update: the file keeps 00047, the form still shows 00041, and a message
  // waits for a key.
  bytes[position + 4] = '7';
  ASSERT_TRUE(write_file_atomically(path, bytes));
  h.keys("Space");
  h.run_until_keys_end([&] { form_fill_out(p); });
  EXPECT_EQ(file_bytes_at(path, position, 5), "00047");
  EXPECT_EQ(text(0, 4, 5), "00041");
  EXPECT_EQ(h.platform.bell_count(), 1);

  // A master that no longer exists.
  SetUp();
  set_auto_number(1, 5, "00041");
  p.form.settings.file_name = dir + "/GONE.FRM";
  p.form.settings.auto_number.file_position = 10;
  bool done = false;
  h.keys("Space");
  h.run_until_keys_end([&] {
    form_fill_out(p);
    done = true;
  });
  EXPECT_TRUE(done);
  // The bell count runs on from the first half of the test, so 2 means one more message. The
  // missing master must not be created by the attempt to update it.
  EXPECT_EQ(h.platform.bell_count(), 2);
  EXPECT_FALSE(regular_file_exists(dir + "/GONE.FRM"));
}

// Positions count from one and the last value is the format number, so the date lands at cell (0,
// 6). The time "09:30:00 AM" starts in column index 37 of a 40-column form; three characters fit,
// and the rest is dropped, not carried to the next line.
TEST_F(FillOut, AutoDateAndTimeAreStampedUnprotected) {
  h.platform.set_local_time(LocalTime{1992, 2, 29, 9, 30, 0});
  put(0, 0, "Date:");
  p.form.settings.auto_date = AutoField{true, 1, 7, 5};
  p.form.settings.auto_time = AutoField{true, 2, 38, 2};  // runs past the last column
  p.form.settings.file_name = dir + "/D.FRM";
  form_fill_out(p);
  EXPECT_EQ(text(0, 6, 9), "29 Feb 92");
  EXPECT_FALSE(is_protected(0, 6));
  EXPECT_EQ(text(1, 37, 3), "09:");
  EXPECT_EQ(p.form.cell(2, 0).ch, ' ');
}

// Protected blanks turn back into markers, while the plain blanks at columns 10 and 11 stay
// blanks, so a second fill-out finds the same field. Ann has by then become part of the design and
// is protected. The new master is named after the completed form, CARD1, not after the first
// master, CARD.
TEST_F(FillOut, ConvertBackAndFillOutAgain) {
  put(0, 0, "Name:~~~~~");
  p.form.settings.file_name = dir + "/CARD.FRM";
  p.form.names.completed_directory = dir;
  p.form.names.completed_name = "CARD1.FOF";
  form_fill_out(p);
  put(0, 12, "Ann");  // entered into the completed form
  // N: no save; Y: convert.
  h.keys("N Y");
  h.run_until_keys_end([&] { form_to_master(p); });
  EXPECT_EQ(p.form.settings.type, FORM_MASTER);
  EXPECT_EQ(text(0, 0, 15), "Name:~~~~~  Ann");
  EXPECT_EQ(p.form.settings.file_name, dir + "/CARD1.FRM");
  for (int c = 0; c < 40; ++c) EXPECT_FALSE(is_protected(0, c));
  form_fill_out(p);
  EXPECT_EQ(text(0, 0, 15), "Name:       Ann");
  for (int c = 0; c < 10; ++c) EXPECT_TRUE(is_protected(0, c));
  EXPECT_FALSE(is_protected(0, 10));
  EXPECT_TRUE(is_protected(0, 12));
}

// The first call returns with a bell and needs no keys. After that, Esc at the first question, or
// N or Esc at the second, must leave the form completed.
TEST_F(FillOut, ConversionQuestions) {
  // In a master form nothing is asked.
  form_to_master(p);
  EXPECT_EQ(h.platform.bell_count(), 1);
  p.form.settings.file_name = dir + "/CARD.FRM";
  form_fill_out(p);
  for (const char* keys : {"Esc", "N N", "N Esc"}) {
    h.keys(keys);
    h.run_until_keys_end([&] { form_to_master(p); });
    EXPECT_EQ(p.form.settings.type, FORM_COMPLETED) << keys;
  }
}

}  // namespace
}  // namespace qlwn
