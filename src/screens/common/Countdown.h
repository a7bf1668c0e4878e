#pragma once

#include <string>

/// The session's two countdowns as the screens show them.
namespace vork {

/// With a leading zero below 10.
std::string twoDigits(int number);

/// The minutes and seconds to the next point of energy, in the display text's format.
std::string energyCountdownText();
/// The hours, minutes and seconds left of the limited sale, in the display text's format; zeros when none runs.
std::string saleCountdownText();

} // namespace vork
