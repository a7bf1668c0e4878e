/*
 * Splits text into numbered lines of words and turns a word into a number.
 */
#include "base/Words.h"

#include "base/Error.h"

#include <charconv>
#include <sstream>

namespace vork::bake {

std::vector<Line> splitLines(const std::string& text) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string row;
    for (int number = 1; std::getline(in, row); ++number) {
        // Blank and comment lines are counted too, so messages give the number seen in the source.
        Line line{number};
        std::istringstream words(row);
        for (std::string word; words >> word && !word.starts_with("//");)
            line.words.push_back(word);
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

double parseNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Conversion stops at the first character that does not fit, so without the second test '12px'
    // would pass as 12.
    if (error != std::errc() || end != word.data() + word.size())
        fail("'{}' is not a number", word);
    return number;
}

} // namespace vork::bake
