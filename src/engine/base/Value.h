#pragma once

#include <string>
#include <variant>

namespace vork {

/// Nothing, a truth value, a number or a text, readable as any of them.
class Value {
public:
    Value() = default;
    Value(bool value) : held(value) {}
    Value(int value) : held(value) {}
    Value(std::string value) : held(std::move(value)) {}
    Value(const char* value) : held(std::string(value)) {}

    bool isEmpty() const { return held.index() == 0; }
    /// False for nothing, 0 and the texts "", "0" and "false".
    bool asBool() const;
    /// A text gives its leading decimal number, or 0.
    int asInt() const;
    /// Nothing gives "", a truth value "true" or "false".
    std::string asString() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, int, std::string> held;
};

} // namespace vork
