/*
 * Converts whatever is held on request; `asBool` judges texts itself and leaves the rest to
 * `asInt`, where nothing counts as 0.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace vork {

bool Value::asBool() const {
    // The texts are matched exactly, so "00" and "no" are true.
    if (const auto* text = std::get_if<std::string>(&held))
        return !text->empty() && *text != "0" && *text != "false";
    return asInt() != 0;
}

int Value::asInt() const {
    if (const auto* truth = std::get_if<bool>(&held))
        return *truth ? 1 : 0;
    if (const auto* number = std::get_if<int>(&held))
        return *number;
    // strtoll stops at the range of long long and the clamp narrows that to int: "3000000000"
    // gives 2147483647.
    if (const auto* text = std::get_if<std::string>(&held))
        return static_cast<int>(std::clamp<long long>(std::strtoll(text->c_str(), nullptr, 10), INT_MIN, INT_MAX));
    return 0;
}

std::string Value::asString() const {
    if (const auto* truth = std::get_if<bool>(&held))
        return *truth ? "true" : "false";
    if (const auto* number = std::get_if<int>(&held))
        return std::to_string(*number);
    const auto* text = std::get_if<std::string>(&held);
    return text ? *text : std::string();
}

} // namespace vork
