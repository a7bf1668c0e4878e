#pragma once

#include "drive/Harness.h"

namespace vork::drive {

/// Carries out one line of the driver's protocol (docs/DRIVER.md) and gives its answer, a JSON object.
std::string runCommand(Harness& game, const std::string& line);

} // namespace vork::drive
