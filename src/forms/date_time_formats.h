// The texts of the auto date and auto time fields: 13 date formats, 4 time
// formats and the one-digit-year Julian date. Pure functions of a date and
// time; format_date/format_time over "now" take it from the platform.
#pragma once

#include <string>

#include "platform/platform.h"

namespace qlwn {

struct Program;

constexpr int DATE_FORMAT_COUNT = 13;
constexpr int TIME_FORMAT_COUNT = 4;

// The chooser labels (" 0  mm/dd/yy" ... " C  mm:dd:yy", " 0  hh:mm:ss  24hr format" ...).
extern const char* const DATE_FORMAT_LABELS[DATE_FORMAT_COUNT];
extern const char* const TIME_FORMAT_LABELS[TIME_FORMAT_COUNT];

// Day of the year, 1 January = 1, leap years by the Gregorian rule.
int day_of_year(int year, int month, int day);
// (year mod 10) * 1000 + day of the year.
long julian_date(int year, int month, int day);

// The text of a date (time) in a format; empty for a format out of range.
std::string date_text(int format, const LocalTime& t);
std::string time_text(int format, const LocalTime& t);

// The current date (time) in a format.
std::string format_date(Program& p, int format);
std::string format_time(Program& p, int format);

}  // namespace qlwn
