#pragma once

#include "data/StringMap.h"

#include <string_view>

/// Days and hours in the local time zone. All times are Unix seconds.
namespace vork::calendar {

/// The moment at which the day of `now` reaches that hour.
long long hourOfDay(long long now, int hour);

/// Whether the timestamp falls on the day of `now`.
bool isSameDay(std::string_view timestamp, long long now);

/// The answer to the game's new-day check for its mark of the last day played. An unreadable mark starts a new day,
/// which makes the game store a good one.
StringMap newDayAnswer(std::string_view mark, long long now);

} // namespace vork::calendar
