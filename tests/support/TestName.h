#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace vork::test {

/// The name of a test case made of the letters and digits of what it is: "a save that is a pipe" gives
/// "asavethatisapipe".
inline std::string testName(std::string_view what) {
    std::string name;
    for (const char c : what)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

} // namespace vork::test
