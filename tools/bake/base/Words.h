#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vork::bake {

/// A line of a board or a score, split at blanks.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};

/// The lines that say something. A word that begins with `//` starts a comment.
std::vector<Line> splitLines(const std::string& text);

/// The number that the whole word spells.
double parseNumber(std::string_view word);

} // namespace vork::bake
