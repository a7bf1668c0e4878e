#pragma once

#include "script/Value.h"

#include <span>

namespace vork::bake {

/// An operator between two values. A higher precedence binds more tightly.
struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(const Value& left, const Value& right);
};

/// Longer symbols come before their own beginnings.
std::span<const Operator> binaryOperators();

/// `container[key]`; a negative index counts from the end of a list.
Value lookUp(const Value& container, const Value& key);

} // namespace vork::bake
