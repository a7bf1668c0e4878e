/*
 * Finds the arguments of a call and the names visible from a scope. Lookups walk from the
 * innermost scope outwards and stop at the first match, so an inner name hides an outer one.
 */
#include "script/Scope.h"

#include "base/Error.h"

namespace vork::bake {

const Value& Call::operator[](size_t index) const {
    if (index >= values.size())
        fail("argument {} is missing", index + 1);
    return values[index];
}

Value Call::optional(size_t index, std::string_view name, Value fallback) const {
    // A positional argument wins over a named one, even if it is null.
    return index < values.size() ? values[index] : named.get(name, std::move(fallback));
}

void Scope::adopt(const Scope& other) {
    // The scopes around `other` are left out, and names that already exist here are overwritten.
    for (const auto& [name, value] : other.variables)
        set(name, value);
    for (const auto& [name, function] : other.functions)
        define(name, function);
}

const Value& Scope::variable(const std::string& name) const {
    for (const Scope* scope = this; scope; scope = scope->outer)
        if (const auto found = scope->variables.find(name); found != scope->variables.end())
            return found->second;
    fail("there is no variable or palette colour '{}'", name);
}

const Function& Scope::function(const std::string& name) const {
    for (const Scope* scope = this; scope; scope = scope->outer)
        if (const auto found = scope->functions.find(name); found != scope->functions.end())
            return found->second;
    fail("there is no function or macro '{}'", name);
}

} // namespace vork::bake
