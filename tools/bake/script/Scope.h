#pragma once

#include "script/Value.h"

#include <functional>
#include <map>

namespace vork::bake {

class Scope;

/// The arguments of a function or a tag, and the scope of its caller.
struct Call {
    const Scope& scope;
    List values;
    Table named;

    const Value& operator[](size_t index) const;
    /// The argument at `index`, or the one called `name`, or the fallback.
    Value optional(size_t index, std::string_view name, Value fallback) const;
};

using Function = std::function<Value(const Call&)>;

/// The variables and functions that an expression can see. They have separate names, so the palette may hold a
/// "shadow" although there is a function of that name. A scope must not outlive the one around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer(outer) {}

    void set(const std::string& name, Value value) { variables[name] = std::move(value); }
    void define(const std::string& name, Function function) { functions[name] = std::move(function); }
    /// Copies what `other` itself declares.
    void adopt(const Scope& other);

    const Value& variable(const std::string& name) const;
    const Function& function(const std::string& name) const;

private:
    const Scope* outer;
    std::map<std::string, Value> variables;
    std::map<std::string, Function> functions;
};

} // namespace vork::bake
