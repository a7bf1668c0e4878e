/*
 * Answers questions about days by turning Unix seconds into local calendar dates and subtracting
 * those. Timestamps arrive as text and pass through one parser, whose empty result each caller
 * interprets for itself. The time zone is read again at each conversion.
 */
#include "platform/desktop/Calendar.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <optional>

namespace vork::calendar {
namespace {

constexpr std::size_t kDigitsOfSeconds = 10;
constexpr std::size_t kDigitsOfMilliseconds = 13;

std::tm localTime(std::time_t time) {
    // The player may have travelled since the game started.
    ::tzset();
    std::tm local{};
    ::localtime_r(&time, &local);
    return local;
}

/// Counting dates, not spans of 24 hours, keeps the days right when the clocks change.
std::chrono::sys_days localDate(long long time) {
    const std::tm local = localTime(time);
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

std::optional<long> daysSince(std::string_view timestamp, long long now) {
    // Milliseconds are cut to seconds by dropping the last three digits: "1700000000123" becomes
    // "1700000000".
    if (timestamp.size() == kDigitsOfMilliseconds)
        timestamp = timestamp.substr(0, kDigitsOfSeconds);
    long long then = 0;
    const char* end = timestamp.data() + timestamp.size();
    const auto [stop, error] = std::from_chars(timestamp.data(), end, then);
    // Empty text, trailing characters and lengths such as 11 or 12 digits are all refused.
    if (error != std::errc() || stop != end || timestamp.size() > kDigitsOfSeconds)
        return std::nullopt;
    return (localDate(now) - localDate(then)).count();
}

} // namespace

long long hourOfDay(long long now, int hour) {
    std::tm local = localTime(now);
    local.tm_hour = hour;
    local.tm_min = local.tm_sec = 0;
    // Lets `mktime` work out whether summer time applies at the new hour, which may differ from
    // `now` on the day the clocks change.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

bool isSameDay(std::string_view timestamp, long long now) {
    // An unreadable timestamp gives no number, which never equals 0, so the answer is false.
    return daysSince(timestamp, now) == 0;
}

StringMap newDayAnswer(std::string_view mark, long long now) {
    const std::optional<long> days = daysSince(mark, now);
    // One day since the mark sets both flags, three days only the first, and a mark from today or
    // a later date neither.
    return {{"time_new_day", !days || *days >= 1 ? "1" : "0"},
            {"time_continue_flag", days == 1 ? "1" : "0"},
            {"time_current", std::to_string(now)}};
}

} // namespace vork::calendar
