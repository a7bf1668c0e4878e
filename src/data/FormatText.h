#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vork {

namespace detail {
inline std::string argumentText(int number) {
    return std::to_string(number);
}
inline std::string argumentText(std::string_view text) {
    return std::string(text);
}
std::string fillPattern(std::string_view pattern, std::initializer_list<std::string> arguments);
} // namespace detail

/// Fills a display text: each "%d" or "%s" takes the next argument (an int or a text) and "%%" gives "%". Anything
/// else, a placeholder without an argument included, stays as it is, so a mistake in a text file cannot crash the game.
template <class... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
    return detail::fillPattern(pattern, {detail::argumentText(arguments)...});
}

} // namespace vork
