/*
 * Converts between date texts, broken-down times and instants in seconds. Texts are read by
 * `readFields`, then `mktime` takes the fields as local time or `timegm` takes them as UTC.
 * Results in local time therefore depend on the device's time zone.
 */
#include "model/utilities/Calendar.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Services.h"

namespace {

// Fields that the text does not supply stay 0, so an empty time means midnight. The year and month
// are then shifted to what `std::tm` expects: 2024 becomes 124 and March becomes 2.
std::tm readFields(const std::string& date, const std::string& time) {
    std::tm fields{};
    std::sscanf(date.c_str(), "%4d-%2d-%2d", &fields.tm_year, &fields.tm_mon, &fields.tm_mday);
    std::sscanf(time.c_str(), "%2d:%2d:%2d", &fields.tm_hour, &fields.tm_min, &fields.tm_sec);
    fields.tm_year -= kCalendarBaseYear;
    fields.tm_mon -= 1;
    return fields;
}

/// Lets the time zone say whether daylight saving holds; assuming either would be an hour off for half the year.
long localInstant(std::tm fields) {
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace

long currentTime() {
    return engine::wallClock().now();
}

long timeOrNow(long time) {
    return time > 0 ? time : currentTime();
}

int clampedSeconds(long seconds) {
    return static_cast<int>(std::clamp<long>(seconds, INT_MIN, INT_MAX));
}

void strToDate(const std::string& text, std::tm* out, bool local) {
    strToDateTime(text, "", out, local);
}

void strToDateTime(const std::string& date, const std::string& time, std::tm* out, bool local) {
    // The text is always read as local time; `local` only chooses how the instant is broken down.
    // In a zone two hours ahead of UTC, a local midnight comes out in UTC as 22:00 of the day
    // before.
    const std::time_t instant = localInstant(readFields(date, time));
    *out = {};
    if (local) {
        localtime_r(&instant, out);
    } else {
        gmtime_r(&instant, out);
    }
}

void datetoStr(const std::tm* date, std::string& out) {
    char text[sizeof "YYYY-MM-DD"];
    // `strftime` returns 0 when the result does not fit, as with a five-digit year, and the text
    // is then empty.
    out.assign(text, std::strftime(text, sizeof text, "%F", date));
}

std::tm localDate(const std::string& text) {
    std::tm date;
    strToDate(text, &date, true);
    return date;
}

long utcInstant(const std::string& date, const std::string& time) {
    std::tm fields = readFields(date, time);
    return timegm(&fields);
}

std::tm localTime(long instant) {
    std::tm fields{};
    localtime_r(&instant, &fields);
    return fields;
}

long localMidnight(std::tm date, int daysAhead) {
    // `mktime` carries surplus days into the next month, so January 31 plus 1 becomes February 1.
    // Adding 86400 seconds per day instead would miss midnight across a daylight saving change.
    date.tm_mday += daysAhead;
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    return localInstant(date);
}

std::string localDateText(long instant) {
    const std::tm date = localTime(instant);
    std::string text;
    datetoStr(&date, text);
    return text;
}
