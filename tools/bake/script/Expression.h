#pragma once

#include "script/Scope.h"

namespace vork::bake {

using Expression = std::function<Value(const Scope&)>;

/// Arguments as written; a positional one has no name.
struct Arguments {
    std::vector<std::pair<std::string, Expression>> items;

    Call evaluate(const Scope& scope) const;
};

/// Reads expressions, and the words around them, from a text. Blanks between tokens are skipped.
class ExpressionReader {
public:
    explicit ExpressionReader(std::string_view text) : text(text) {}

    Expression expression();
    /// Comma-separated arguments, up to and including `closer`.
    Arguments arguments(std::string_view closer);
    std::string name();
    bool accept(std::string_view token);
    void expect(std::string_view token);

    /// What has not been read yet.
    std::string_view rest() const { return text.substr(position); }
    std::string_view take(size_t length);

private:
    bool peek(std::string_view token);
    void skipBlanks();
    [[noreturn]] void failExpecting(std::string_view wanted) const;

    Expression disjunction();
    Expression conjunction();
    Expression negation();
    Expression binary(int lowestPrecedence);
    Expression unary();
    Expression primary();
    Expression number();
    Expression quoted();
    Expression table();
    Expression word();

    std::string_view text;
    size_t position = 0;
};

Value evaluate(std::string_view expression, const Scope& scope);

/// Fills in the `{{ }}` of every text inside the value. A text that is one `{{ }}` and no more becomes its value.
Value interpolate(const Value& value, const Scope& scope);

} // namespace vork::bake
