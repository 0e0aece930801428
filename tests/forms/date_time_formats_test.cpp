/*
 * Checks the texts made from a date or time for each format number, using fixed LocalTime values
 * so that the results do not depend on the day of the run. date_text and time_text take the time
 * as an argument, while format_date and format_time read it from the program's platform, which the
 * last test sets first. A number outside the known formats gives an empty text.
 */
#include "forms/date_time_formats.h"

#include <gtest/gtest.h>

#include "support/headless_program.h"

namespace qlwn {
namespace {

// New Year's Eve of a leap year at midnight, and a March day at noon.
const LocalTime LEAP_MIDNIGHT{1992, 12, 31, 0, 0, 7};
const LocalTime MARCH_NOON{2001, 3, 9, 12, 0, 59};

// Format 6 is the year's last digit followed by the three-digit day of the year: 9 March 2001 is
// day 31 + 28 + 9 = 68, so "1068".
TEST(DateFormats, AllThirteenForTwoDates) {
  struct Case {
    int format;
    const char* leap_midnight;
    const char* march_noon;
  };
  // clang-format off
  const Case cases[] = {
      {0, "12/31/92", "03/09/01"}, {1, "12-31-92", "03-09-01"},   {2, "92-12-31", "01-03-09"},
      {3, "123192", "030901"},     {4, "921231", "010309"},       {5, "31 Dec 92", "09 Mar 01"},
      {6, "2366", "1068"},         {7, "31/12/92", "09/03/01"},   {8, "31:12:92", "09:03:01"},
      {9, "311292", "090301"},     {10, "92/12/31", "01/03/09"},  {11, "92:12:31", "01:03:09"},
      {12, "12:31:92", "03:09:01"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(date_text(c.format, LEAP_MIDNIGHT), c.leap_midnight) << c.format;
    EXPECT_EQ(date_text(c.format, MARCH_NOON), c.march_noon) << c.format;
  }
  EXPECT_EQ(date_text(13, MARCH_NOON), "");
  EXPECT_EQ(date_text(-1, MARCH_NOON), "");
}

// In the 12-hour formats hour 0 is written 12 AM and hour 12 is 12 PM; 14 becomes 02 PM.
TEST(TimeFormats, AllFourAtMidnightNoonAndAfternoon) {
  struct Case {
    int format;
    const char* midnight;
    const char* noon;
    const char* afternoon;
  };
  const LocalTime afternoon{1991, 2, 5, 14, 5, 9};
  const Case cases[] = {
      {0, "00:00:07", "12:00:59", "14:05:09"},
      {1, "00:00", "12:00", "14:05"},
      {2, "12:00:07 AM", "12:00:59 PM", "02:05:09 PM"},
      {3, "12:00 AM", "12:00 PM", "02:05 PM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(time_text(c.format, LEAP_MIDNIGHT), c.midnight) << c.format;
    EXPECT_EQ(time_text(c.format, MARCH_NOON), c.noon) << c.format;
    EXPECT_EQ(time_text(c.format, afternoon), c.afternoon) << c.format;
  }
  EXPECT_EQ(time_text(4, MARCH_NOON), "");
}

// 1 March shows the leap day: 31 + 29 + 1 = 61 in 1992, but 60 in 1900.
TEST(JulianDate, DayOfYearAndLeapYears) {
  struct Case {
    int year, month, day;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {1991, 2, 5, "1036"}, {1992, 12, 31, "2366"}, {2000, 1, 1, "0001"}, {1992, 3, 1, "2061"},
      {1900, 3, 1, "0060"},  // 1900 is no leap year
      {2000, 3, 1, "0061"},  // 2000 is one
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(date_text(6, LocalTime{c.year, c.month, c.day}), c.text) << c.year << "-" << c.month << "-" << c.day;
}

TEST(DateFormats, NowComesFromThePlatformClock) {
  test::HeadlessProgram h;
  h.platform.set_local_time(MARCH_NOON);
  EXPECT_EQ(format_date(h.p(), 5), "09 Mar 01");
  EXPECT_EQ(format_time(h.p(), 3), "12:00 PM");
}

}  // namespace
}  // namespace qlwn
