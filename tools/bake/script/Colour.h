#pragma once

#include <string>

namespace vork::bake {

/// Channels from 0 to 1, not premultiplied.
struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 1;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static Colour parse(const std::string& text);
    /// "#rrggbb", with the alpha only if it is not opaque.
    std::string text() const;

    Colour withAlpha(double value) const { return {red, green, blue, value}; }
    Colour mixedWith(const Colour& other, double amount) const;
    /// Darker and a little richer, as paint is in shadow.
    Colour shaded(double amount) const;
    Colour tinted(double amount) const { return mixedWith({1, 1, 1, alpha}, amount); }
    Colour greyed(double amount) const;
};

} // namespace vork::bake
