#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vork::utf8 {

/// The whole characters among the first `bytes` bytes.
std::string_view prefix(std::string_view text, std::size_t bytes);

/// The text without the bytes that are not part of a well-formed character.
std::string sanitize(std::string_view text);

} // namespace vork::utf8
