#pragma once

#include "script/Value.h"

namespace vork::bake {

enum class JsonDialect { Strict, WithComments };

/// Fails with the line on bad syntax or bad UTF-8, and on a key that appears twice.
Value parseJson(const std::string& text, JsonDialect dialect = JsonDialect::WithComments);

std::string writeJson(const Value& value);

} // namespace vork::bake
