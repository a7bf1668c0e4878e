/*
 * Writes text through RapidJSON, which quotes and escapes it, and floats with at most two
 * decimals.
 */
#include "drive/Answer.h"

#include "engine/base/Utf8.h"
#include "engine/files/RapidJson.h"

#include <cmath>
#include <fmt/core.h>

namespace vork::drive {

std::string Answer::toJson(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(utf8::sanitize(text).c_str());
    return buffer.GetString();
}

std::string Answer::toJson(float number) {
    // JSON has no infinity or NaN, hence null; 3.14159 becomes 3.14.
    return std::isfinite(number) ? fmt::format("{}", std::round(number * 100) / 100) : "null";
}

} // namespace vork::drive
