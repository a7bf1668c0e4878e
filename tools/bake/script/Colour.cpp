/*
 * Converts colours between text and channels, and derives new ones from them. Channels are not
 * clamped by the arithmetic, only when they are written as text.
 */
#include "script/Colour.h"

#include "base/Error.h"

#include <algorithm>
#include <cmath>

namespace vork::bake {

Colour Colour::parse(const std::string& text) {
    const bool hexadecimal = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!hexadecimal || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        fail("'{}' is not a colour", text);
    const size_t digits = text.size() == 4 ? 1 : 2;
    // A missing alpha leaves an empty part, which counts as opaque. A single digit is divided by
    // 15, so "#f00" and "#ff0000" give the same red.
    const auto channel = [&](size_t index) {
        const std::string part = text.substr(1 + index * digits, digits);
        return part.empty() ? 1 : std::stoi(part, nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Colour::text() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
    // Compared after rounding, so an alpha of 0.999 is left out as well.
    return byte(alpha) == 255 ? opaque : fmt::format("{}{:02x}", opaque, byte(alpha));
}

Colour Colour::mixedWith(const Colour& other, double amount) const {
    return {std::lerp(red, other.red, amount), std::lerp(green, other.green, amount),
            std::lerp(blue, other.blue, amount), std::lerp(alpha, other.alpha, amount)};
}

Colour Colour::shaded(double amount) const {
    // The tiny floor keeps black from dividing by zero.
    const double brightest = std::max({red, green, blue, 1e-6});
    const auto darken = [&](double channel) {
        // The power lowers weak channels more than the brightest one: with an amount of 0.2 and a
        // brightest channel of 1, that one becomes 0.8 and a channel of 0.5 about 0.35.
        return brightest * std::pow(channel / brightest, 1 + amount) * (1 - amount);
    };
    return {darken(red), darken(green), darken(blue), alpha};
}

Colour Colour::greyed(double amount) const {
    const double luma = 0.299 * red + 0.587 * green + 0.114 * blue;
    return mixedWith({luma, luma, luma, alpha}, amount);
}

} // namespace vork::bake
