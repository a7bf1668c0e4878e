/*
 * Builds the outermost scope of a template from a fixed table of built-in functions and the
 * palette's colours. The built-ins read their arguments through the checked accessors of Call and
 * Value, so a missing argument or a wrong kind generally raises an error. The colour functions
 * parse a text and return a text, which lets one take the result of another. makeGlobalScope ties
 * both together and defines the functions first, because palette entries are evaluated against the
 * same scope.
 */
#include "script/Library.h"

#include "base/Error.h"
#include "script/Colour.h"
#include "script/Expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vork::bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

Colour colourAt(const Call& call, size_t index) {
    return Colour::parse(call[index].text());
}

Value range(const Call& call) {
    constexpr double kLongest = 100000;
    const bool fromZero = call.values.size() < 2;
    const double from = fromZero ? 0 : call[0].number();
    const double to = call[fromZero ? 0 : 1].number();
    const double step = call.optional(2, "step", 1).number();
    // The quotient is the length of the list in either direction: range(5, 0, -2) has 2.5 and
    // gives 5, 3, 1. A step that leads away from `to` makes it negative, so the list stays empty.
    // The test for zero comes first because it guards the division.
    if (step == 0 || (to - from) / step > kLongest)
        fail("the range is too long");
    List list;
    for (int i = 0; i < (to - from) / step; ++i)
        list.emplace_back(from + i * step);
    return list;
}

Value length(const Call& call) {
    const Value& value = call[0];
    return int(value.isText() ? value.text().size() : value.isTable() ? value.table().size() : value.list().size());
}

Value noise(const Call& call) {
    uint64_t state = 0xcbf29ce484222325;
    for (const char c : Value(call.values).print() + "..") {
        state = (state ^ uint8_t(c)) * 0x9e3779b97f4a7c15;
        state ^= state >> 29;
    }
    // Equal printed arguments give an equal result. The shift leaves 53 bits, as many as a double
    // holds exactly, so the result runs from 0 up to but not including 1.
    return double(state >> 11) / double(uint64_t(1) << 53);
}

Value join(const Call& call) {
    std::string joined, separator;
    for (const Value& item : call[0].list()) {
        joined += separator + item.print();
        separator = call.optional(1, "separator", " ").text();
    }
    return joined;
}

template <class Order>
Value extreme(const Call& call) {
    const Value& first = call[0];
    // Takes either one filled list or the arguments themselves. `call[0]` has already failed if
    // there are none, so the candidates are never empty, as std::ranges::min requires. With
    // std::greater as the order, the "minimum" is the largest.
    const List& candidates = first.isList() && first.truthy() ? first.list() : call.values;
    return std::ranges::min(candidates, Order(), &Value::number);
}

/// Calls the function or macro that the first argument names, so that a table can say what to draw.
Value apply(const Call& call) {
    // The lookup starts at the caller's scope, so macros declared there are found as well as
    // built-ins.
    const Function& function = call.scope.function(call[0].text());
    return function({call.scope, List(call.values.begin() + 1, call.values.end()), call.named});
}

using In = const Call&;

constexpr std::pair<const char*, Value (*)(In)> kFunctions[] = {
    {"range", range},
    {"len", length},
    {"noise", noise},
    {"join", join},
    {"apply", apply},
    {"min", extreme<std::less<>>},
    {"max", extreme<std::greater<>>},
    {"abs", [](In in) -> Value { return std::abs(in[0].number()); }},
    {"floor", [](In in) -> Value { return std::floor(in[0].number()); }},
    {"round", [](In in) -> Value { return std::round(in[0].number()); }},
    {"sqrt", [](In in) -> Value { return std::sqrt(in[0].number()); }},
    {"pow", [](In in) -> Value { return std::pow(in[0].number(), in[1].number()); }},
    {"lerp", [](In in) -> Value { return std::lerp(in[0].number(), in[1].number(), in[2].number()); }},
    {"sin", [](In in) -> Value { return std::sin(in[0].number() * kDegree); }},
    {"cos", [](In in) -> Value { return std::cos(in[0].number() * kDegree); }},
    {"get", [](In in) { return in[0].table().get(in[1].print(), in.optional(2, "fallback", {})); }},
    {"pad", [](In in) -> Value { return fmt::format("{:0{}}", in[0].whole(), std::max(1, in[1].whole())); }},
    {"shade", [](In in) -> Value { return colourAt(in, 0).shaded(in[1].number()).text(); }},
    {"tint", [](In in) -> Value { return colourAt(in, 0).tinted(in[1].number()).text(); }},
    {"alpha", [](In in) -> Value { return colourAt(in, 0).withAlpha(in[1].number()).text(); }},
    {"grey", [](In in) -> Value { return colourAt(in, 0).greyed(in.optional(1, "amount", 1).number()).text(); }},
    {"mix",
     [](In in) -> Value {
         return colourAt(in, 0).mixedWith(colourAt(in, 1), in.optional(2, "amount", 0.5).number()).text();
     }},
};

} // namespace

Scope makeGlobalScope(const Table& palette) {
    Scope scope;
    for (const auto& [name, function] : kFunctions)
        scope.define(name, function);
    Table colours;
    for (const auto& [name, entry] : palette) {
        // Each colour enters the scope before the next entry is evaluated, which is why an entry
        // can use only those before it.
        colours.set(name, within(name, [&] { return interpolate(entry, scope); }));
        scope.set(name, colours.at(name));
    }
    scope.set("palette", colours);
    return scope;
}

} // namespace vork::bake
