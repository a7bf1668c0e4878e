#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Saturating.h"

namespace vork {

/// The form of every document and built-in table: texts by key, with numbers in decimal and lists comma-separated.
using StringMap = std::map<std::string, std::string>;

/// The text under a key; empty when the map has none.
std::string textOf(const StringMap& map, const std::string& key);

/// The number at the start of a text, after any blanks; 0 when there is none. Clamped to the range of int.
int toInt(std::string_view text);

/// The whole seconds of a host timestamp, which may be in milliseconds: its first ten characters.
std::int64_t timestampSeconds(std::string_view timestamp);

/// The items of a list, without the empty ones.
std::vector<std::string> splitList(std::string_view text, char separator = ',');
std::vector<int> splitNumbers(std::string_view text);
/// What stands before and after the first separator; without one, the whole text twice.
std::pair<std::string_view, std::string_view> splitPair(std::string_view text, char separator);
std::string joinList(const std::vector<std::string>& items, char separator = ',');
std::string joinNumbers(const std::vector<int>& numbers);

} // namespace vork
