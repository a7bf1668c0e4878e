/*
 * Defines what the binary operators and the square brackets of an expression do to two values. The
 * table pairs each symbol with its precedence and a function, and binaryOperators hands it out as
 * a view of static data. Operands of an unsuitable kind fail in the accessors of Value.
 */
#include "script/Operators.h"

#include "base/Error.h"

#include <algorithm>
#include <cmath>

namespace vork::bake {
namespace {

using Operand = const Value&;

Value add(Operand left, Operand right) {
    // Text on either side wins over the other kinds: "a" + 1 is "a1", and a list is printed before
    // it is joined.
    if (left.isText() || right.isText())
        return left.print() + right.print();
    if (!left.isList())
        return left.number() + right.number();
    List both = left.list();
    both.insert(both.end(), right.list().begin(), right.list().end());
    return both;
}

Value divide(Operand left, Operand right) {
    if (right.number() == 0)
        fail("division by zero");
    return left.number() / right.number();
}

Value modulo(Operand left, Operand right) {
    // Rounding down gives the result the sign of the divisor: -1 % 3 is -1 - 3 * -1 = 2. A zero
    // divisor fails in divide.
    return left.number() - right.number() * std::floor(divide(left, right).number());
}

Value isIn(Operand item, Operand container) {
    // A table is searched by key, not by value; a text is searched for a part of it.
    if (container.isTable())
        return container.table().find(item.print()) != nullptr;
    if (container.isText())
        return container.text().find(item.text()) != std::string::npos;
    return std::ranges::count(container.list(), item) > 0;
}

constexpr Operator kOperators[] = {
    {"==", 1, [](Operand a, Operand b) -> Value { return a == b; }},
    {"!=", 1, [](Operand a, Operand b) -> Value { return a != b; }},
    {"<=", 1, [](Operand a, Operand b) -> Value { return a.number() <= b.number(); }},
    {">=", 1, [](Operand a, Operand b) -> Value { return a.number() >= b.number(); }},
    {"<", 1, [](Operand a, Operand b) -> Value { return a.number() < b.number(); }},
    {">", 1, [](Operand a, Operand b) -> Value { return a.number() > b.number(); }},
    {"in", 1, isIn},
    {"~", 2, [](Operand a, Operand b) -> Value { return a.print() + b.print(); }},
    {"+", 3, add},
    {"-", 3, [](Operand a, Operand b) -> Value { return a.number() - b.number(); }},
    {"*", 4, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/", 4, divide},
    {"%", 4, modulo},
};

} // namespace

std::span<const Operator> binaryOperators() {
    return kOperators;
}

Value lookUp(const Value& container, const Value& key) {
    if (!container.isList())
        return container.table().at(key.print());
    const int size = int(container.list().size());
    const int index = key.whole();
    if (index < -size || index >= size)
        fail("a list of {} has no item {}", size, index);
    // Adding the size turns -1 in a list of 3 into 2, and the remainder brings 1 + 3 back to 1. An
    // empty list has failed above, so this never divides by zero.
    return container.list()[(index + size) % size];
}

} // namespace vork::bake
