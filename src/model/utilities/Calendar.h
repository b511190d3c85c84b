#pragma once

#include <ctime>
#include <string>

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;
inline constexpr int kDaysPerWeek = 7;
/// The year from which `tm_year` counts.
inline constexpr int kCalendarBaseYear = 1900;

/// Seconds since the epoch, by the engine's clock.
long currentTime();
/// The given time, or the current one when it is 0 or less.
long timeOrNow(long time);
/// A span of seconds cut to the range of an int.
int clampedSeconds(long seconds);

/// Reads "YYYY-MM-DD" as a local midnight and breaks that instant down again, in local time or in UTC.
void strToDate(const std::string& text, std::tm* out, bool local);
/// The same with a time of day, "hh:mm:ss".
void strToDateTime(const std::string& date, const std::string& time, std::tm* out, bool local);
/// Writes "YYYY-MM-DD".
void datetoStr(const std::tm* date, std::string& out);

/// A stored date's fields; `strToDate` in local time.
std::tm localDate(const std::string& text);
/// The instant that a date and a time of day name in UTC.
long utcInstant(const std::string& date, const std::string& time = "00:00:00");
/// An instant broken down in the device's time zone.
std::tm localTime(long instant);
/// The local midnight that begins the day `daysAhead` after this date.
long localMidnight(std::tm date, int daysAhead = 0);
/// The local date of an instant as "YYYY-MM-DD".
std::string localDateText(long instant);
