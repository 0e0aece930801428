// A new user on a real terminal (tmux, 80x25) gives a master form an auto
// number, an auto date and an auto time, makes a word bold and underlined,
// picks a character from the character lookup, saves the master and fills
// it out: the completed form shows the number, the date and the time.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "forms/date_time_formats.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "shell/program.h"
#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

LocalTime now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Presses a key and waits until the pane shows `then`.
bool press_for(TmuxSession& t, const std::string& key, const std::string& then) {
  t.send_keys(key);
  return t.wait_for(then);
}

struct FormRead {
  int result = -1;
  std::string lines[5];
  uint8_t total_flags = 0;
  FormSettings settings;
};

FormRead read_back(const std::string& path) {
  test::HeadlessProgram h;
  Program& p = h.p();
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  FormRead f;
  f.result = form_read(p, path);
  for (int line = 0; line < 5; ++line)
    for (int c = 0; c < 20; ++c) f.lines[line] += static_cast<char>(p.form.cell(line, c).ch);
  f.total_flags = p.form.flag(3, 0);
  f.settings = p.form.settings;
  return f;
}

TEST(AutoFieldsOnTerminal, NumberDateTimeBoldUnderlineAndALookedUpCharacter) {
  REQUIRE_TMUX();
  test::ScratchDir dir("tmux-auto");
  TmuxSession t(test::qlwn_command(), dir.path);
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  // Create / TypeName: STAMP, 10 lines of 40 columns.
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "stamp"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form (2-132)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "10"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line(8-248)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "40"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Size: 10Lx40C")) << t.text();

  // Line 1: "No." and the auto number after it.
  ASSERT_TRUE(test::type_text(t, "No."));
  ASSERT_TRUE(press_for(t, "C-n", "Modify Auto Number")) << t.text();
  ASSERT_TRUE(t.wait_for("Status: Auto number function is not active.")) << t.text();
  t.send_keys("u");
  ASSERT_TRUE(t.wait_for("No.00001")) << t.text();
  ASSERT_TRUE(test::press(t, "Enter"));

  // Line 2: the auto date in format 7 (dd/mm/yy).
  ASSERT_TRUE(test::type_text(t, "Date:"));
  ASSERT_TRUE(press_for(t, "C-d", "Modify Auto Date")) << t.text();
  ASSERT_TRUE(press_for(t, "s", "Select Date Format")) << t.text();
  ASSERT_TRUE(t.wait_for("7  dd/mm/yy")) << t.text();
  t.send_keys("7");
  ASSERT_TRUE(press_for(t, "Enter", "default is 7")) << t.text();
  t.send_keys("u");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Modify Auto Date") == std::string::npos; })) << t.text();
  EXPECT_EQ(t.lines()[2], "Date:" + date_text(7, now())) << t.text();
  ASSERT_TRUE(test::press(t, "Enter"));

  // Line 3: the auto time in format 1 (hh:mm).
  ASSERT_TRUE(test::type_text(t, "Time:"));
  ASSERT_TRUE(press_for(t, "C-t", "Modify Auto Time")) << t.text();
  ASSERT_TRUE(press_for(t, "s", "Select Time Format")) << t.text();
  t.send_keys("1");
  ASSERT_TRUE(press_for(t, "Enter", "default is 1")) << t.text();
  LocalTime placed_before = now();
  t.send_keys("u");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Modify Auto Time") == std::string::npos; })) << t.text();
  LocalTime placed_after = now();
  std::string placed = t.lines()[3];
  EXPECT_TRUE(placed == "Time:" + time_text(1, placed_before) || placed == "Time:" + time_text(1, placed_after))
      << placed;
  ASSERT_TRUE(test::press(t, "Enter"));

  // Line 4: "Total", marked as a block and made bold and underlined.
  // Marking changes only colours: the keys after it show that it was taken.
  t.send_keys("M-s");
  ASSERT_TRUE(test::type_text(t, "Total"));
  ASSERT_TRUE(test::press(t, "Left"));
  t.send_keys("M-e");
  ASSERT_TRUE(press_for(t, "C-a", "Add which attributes (UB1234PF~)?")) << t.text();
  ASSERT_TRUE(test::type_text(t, "bu"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Add Attributes") == std::string::npos; })) << t.text();
  ASSERT_TRUE(t.wait_for("Attr: pUB....")) << t.text();

  // After "Total" a character from the lookup: End goes to the last (255),
  // Left to the square (254).
  ASSERT_TRUE(test::press(t, "Right"));
  ASSERT_TRUE(press_for(t, "M-a", "Alternate Character Lookup")) << t.text();
  ASSERT_TRUE(press_for(t, "End", "decimal value: 255")) << t.text();
  ASSERT_TRUE(press_for(t, "Left", "decimal value: 254")) << t.text();
  ASSERT_TRUE(press_for(t, "Enter", "Total\u25A0")) << t.text();

  // Alt+X, Y: save with a description.
  ASSERT_TRUE(press_for(t, "M-x", "Save Form Option")) << t.text();
  ASSERT_TRUE(press_for(t, "y", "Save Master Form (FRM)")) << t.text();
  ASSERT_TRUE(test::type_text(t, "Stamped"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(t.wait_for("ResumeEd")) << t.text();

  // Fillout / TypeName: the completed form carries the number, the date
  // and the time of the fill-out.
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
  t.send_keys("f");
  ASSERT_TRUE(t.wait_for("Select the master form to complete")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form (FRM) to edit: STAMP.FRM")) << t.text();
  LocalTime fill_before = now();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("STAMP.FOF")) << t.text();
  LocalTime fill_after = now();
  EXPECT_EQ(t.lines()[1].substr(0, 8), "No.00001") << t.text();
  std::string date_line = t.lines()[2];
  EXPECT_TRUE(date_line == "Date:" + date_text(7, fill_before) || date_line == "Date:" + date_text(7, fill_after))
      << date_line;
  std::string time_line = t.lines()[3];
  EXPECT_TRUE(time_line == "Time:" + time_text(1, fill_before) || time_line == "Time:" + time_text(1, fill_after))
      << time_line;

  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  ASSERT_TRUE(press_for(t, "y", "Save Completed Form (FOF)")) << t.text();
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(t.wait_for("Completed form name: YourForm.FOF")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "first"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("ResumeEdit")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Fill out/complete an existing master form"));
  ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();

  // The master keeps its fields; its number has moved on to the next form.
  FormRead master = read_back(dir.file("STAMP.FRM"));
  ASSERT_EQ(master.result, FORM_READ_OK);
  EXPECT_TRUE(master.settings.auto_number.present);
  EXPECT_EQ(master.settings.auto_number.digits, "00002");
  EXPECT_TRUE(master.settings.auto_date.present);
  EXPECT_EQ(master.settings.auto_date.format, 7);
  EXPECT_EQ(master.settings.auto_time.format, 1);
  EXPECT_EQ(master.lines[3].substr(0, 6), "Total\xFE");
  EXPECT_EQ(master.total_flags, CellFlags::Bold | CellFlags::Underline);

  FormRead completed = read_back(dir.file("FIRST.FOF"));
  ASSERT_EQ(completed.result, FORM_READ_OK);
  EXPECT_EQ(completed.lines[0].substr(0, 8), "No.00001");
  EXPECT_EQ(completed.lines[1].substr(0, 5 + 8), date_line);
  EXPECT_EQ(completed.lines[2].substr(0, 5 + 5), time_line);
  EXPECT_EQ(completed.total_flags & (CellFlags::Bold | CellFlags::Underline), CellFlags::Bold | CellFlags::Underline);
}

}  // namespace
}  // namespace qlwn
