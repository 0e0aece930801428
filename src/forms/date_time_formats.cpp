/*
 * Turns a date and time into the fixed-width texts of the auto fields. The format number is
 * checked first, then the fields are clamped to their ranges, and a table of patterns and field
 * orders, or a special case, produces the text. The work is done by functions without state; only
 * the two wrappers at the end read the platform's clock.
 */
#include "forms/date_time_formats.h"

#include <cstdio>

#include "shell/program.h"

namespace qlwn {

// clang-format off
const char* const DATE_FORMAT_LABELS[DATE_FORMAT_COUNT] = {
    " 0  mm/dd/yy",  " 1  mm-dd-yy", " 2  yy-mm-dd", " 3  mmddyy",   " 4  yymmdd",
    " 5  dd mmm yy", " 6  Julian",   " 7  dd/mm/yy", " 8  dd:mm:yy", " 9  ddmmyy",
    " A  yy/mm/dd",  " B  yy:mm:dd", " C  mm:dd:yy",
};
// clang-format on

const char* const TIME_FORMAT_LABELS[TIME_FORMAT_COUNT] = {
    " 0  hh:mm:ss  24hr format",
    " 1  hh:mm     24hr format",
    " 2  hh:mm:ss  AM/PM  12hr",
    " 3  hh:mm     AM/PM  12hr",
};

namespace {

constexpr const char* MONTH_NAMES[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// 2000 is a leap year because 400 divides it; 1900 is not, and 2024 is.
bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Which field goes where: month-day-year, year-month-day or day-month-year.
enum Order { MDY, YMD, DMY };

// The order must agree with the pattern, since the pattern only has three number slots and cannot
// tell a month from a day.
struct DateFormat {
  const char* pattern;
  Order order;
};

// Formats 5 (month name) and 6 (Julian) are built separately.
constexpr DateFormat DATE_FORMATS[DATE_FORMAT_COUNT] = {
    {"%02d/%02d/%02d", MDY}, {"%02d-%02d-%02d", MDY}, {"%02d-%02d-%02d", YMD}, {"%02d%02d%02d", MDY},
    {"%02d%02d%02d", YMD},   {nullptr, DMY},          {nullptr, MDY},          {"%02d/%02d/%02d", DMY},
    {"%02d:%02d:%02d", DMY}, {"%02d%02d%02d", DMY},   {"%02d/%02d/%02d", YMD}, {"%02d:%02d:%02d", YMD},
    {"%02d:%02d:%02d", MDY},
};

// Keeps a field within its printed width whatever the clock says.
int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

// 1 March 2024 gives 59 + 1 = 60, plus 1 for the leap day, so 61. The day is clamped to 1 to 31
// whatever the month, so 30 February is not refused and gives 61 too.
int day_of_year(int year, int month, int day) {
  static constexpr int DAYS_BEFORE[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  month = clamp(month, 1, 12);
  int n = DAYS_BEFORE[month - 1] + clamp(day, 1, 31);
  if (month > 2 && leap_year(year)) ++n;
  return n;
}

long julian_date(int year, int month, int day) {
  // The second remainder brings a negative year into 0 to 9: -3 gives -3, then 7.
  int y = ((year % 10) + 10) % 10;
  return y * 1000L + day_of_year(year, month, day);
}

std::string date_text(int format, const LocalTime& t) {
  // This check must come before the table lookup, as the format is used as an index.
  if (format < 0 || format >= DATE_FORMAT_COUNT) return {};
  int yy = ((t.year % 100) + 100) % 100;
  int month = clamp(t.month, 1, 12);
  int day = clamp(t.day, 1, 31);
  char buf[32];
  if (format == 5) {
    std::snprintf(buf, sizeof buf, "%02d %s %02d", day, MONTH_NAMES[month - 1], yy);
  } else if (format == 6) {
    // Four digits keep the leading zeros of years ending in 0: 1 January 2020 is the number 1 and
    // prints as 0001, while 1 March 2024 prints as 4061.
    std::snprintf(buf, sizeof buf, "%04ld", julian_date(t.year, month, day));
  } else {
    // Formats 5 and 6, whose pattern is null, have been dealt with above and must not get here.
    const DateFormat& f = DATE_FORMATS[format];
    switch (f.order) {
      case MDY: std::snprintf(buf, sizeof buf, f.pattern, month, day, yy); break;
      case YMD: std::snprintf(buf, sizeof buf, f.pattern, yy, month, day); break;
      case DMY: std::snprintf(buf, sizeof buf, f.pattern, day, month, yy); break;
    }
  }
  return buf;
}

std::string time_text(int format, const LocalTime& t) {
  if (format < 0 || format >= TIME_FORMAT_COUNT) return {};
  int hour = clamp(t.hour, 0, 23);
  int minute = clamp(t.minute, 0, 59);
  int second = clamp(t.second, 0, 59);
  // Hours 0 and 12 both show as 12, and 13 shows as 1; the letter tells the halves of the day
  // apart.
  int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  char letter = hour < 12 ? 'A' : 'P';
  char buf[32];
  switch (format) {
    case 0: std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second); break;
    case 1: std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute); break;
    case 2: std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %cM", hour12, minute, second, letter); break;
    default: std::snprintf(buf, sizeof buf, "%02d:%02d %cM", hour12, minute, letter); break;
  }
  return buf;
}

// Each call reads the clock anew, so a date and a time asked for one after the other can fall on
// either side of midnight.
std::string format_date(Program& p, int format) { return date_text(format, p.platform.local_time()); }
std::string format_time(Program& p, int format) { return time_text(format, p.platform.local_time()); }

}  // namespace qlwn
