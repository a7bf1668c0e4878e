/*
 * Converts between the texts of the documents and the numbers, lists and pairs that the game works
 * with. Bad input is not reported: a text without a number becomes 0, and an empty list item is
 * dropped.
 */
#include "data/StringMap.h"

#include <algorithm>
#include <cstdlib>

namespace vork {

std::string textOf(const StringMap& map, const std::string& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? std::string() : entry->second;
}

int toInt(std::string_view text) {
    // The copy gives strtoll the closing zero byte that a view may lack. "12abc" reads as 12, and
    // a number too large even for 64 bits ends at the largest int.
    return clampToInt(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

std::int64_t timestampSeconds(std::string_view timestamp) {
    constexpr std::size_t kSecondsDigits = 10;
    // 1700000000123 and 1700000000 both give 1700000000.
    return std::strtoll(std::string(timestamp.substr(0, kSecondsDigits)).c_str(), nullptr, 10);
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> items;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

std::vector<int> splitNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& item : splitList(text))
        numbers.push_back(toInt(item));
    return numbers;
}

std::pair<std::string_view, std::string_view> splitPair(std::string_view text, char separator) {
    const std::size_t place = text.find(separator);
    if (place == std::string_view::npos)
        return {text, text};
    // Both views point into the caller's text, which must outlive them.
    return {text.substr(0, place), text.substr(place + 1)};
}

std::string joinList(const std::vector<std::string>& items, char separator) {
    std::string text;
    for (const std::string& item : items)
        text += item + separator;
    // Each item brought a separator, so the last one is cut off.
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string joinNumbers(const std::vector<int>& numbers) {
    std::vector<std::string> items;
    for (const int number : numbers)
        items.push_back(std::to_string(number));
    return joinList(items);
}

} // namespace vork
