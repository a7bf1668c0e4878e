/*
 * Reads expressions by recursive descent and turns them into closures that are run against a Scope
 * later. Each level of the grammar calls the next tighter one, from expression through
 * disjunction, conjunction, negation, binary and unary to primary. The reader moves one position
 * through a text it does not own, whereas the closures copy what they need and can outlive it.
 * interpolateText finds the marked regions of a text and reads them in turn with one reader;
 * evaluate and interpolate rest on it.
 */
#include "script/Expression.h"

#include "base/Error.h"
#include "script/Operators.h"

#include <algorithm>
#include <charconv>

namespace vork::bake {
namespace {

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

Expression constant(Value value) {
    return [value](const Scope&) { return value; };
}

Value interpolateText(std::string_view text, const Scope& scope) {
    ExpressionReader reader(text);
    std::string result;
    for (size_t open; (open = reader.rest().find("{{")) != std::string_view::npos;) {
        // Only a region that opens the text can be the whole of it. "{{ 3 }}" gives the number 3,
        // while "{{ 3 }} px" gives a text.
        const bool first = reader.rest().size() == text.size() && open == 0;
        result += reader.take(open);
        reader.expect("{{");
        const Value value = reader.expression()(scope);
        reader.expect("}}");
        if (first && reader.rest().empty())
            return value;
        result += value.print();
    }
    return result.append(reader.rest());
}

} // namespace

Call Arguments::evaluate(const Scope& scope) const {
    Call call{scope};
    for (const auto& [name, expression] : items) {
        if (name.empty())
            call.values.push_back(expression(scope));
        else
            call.named.set(name, expression(scope));
    }
    return call;
}

std::string_view ExpressionReader::take(size_t length) {
    const std::string_view taken = text.substr(position, length);
    position += taken.size();
    return taken;
}

void ExpressionReader::skipBlanks() {
    // When only blanks are left the search gives npos, and take then reads to the end.
    take(rest().find_first_not_of(" \t\r\n"));
}

// Blanks are skipped even if the token is not there, so after a failed peek or accept the rest
// begins at the next token. primary relies on this when it looks at the first character.
bool ExpressionReader::peek(std::string_view token) {
    skipBlanks();
    const std::string_view ahead = rest();
    if (!ahead.starts_with(token))
        return false;
    // A token that ends like a word must not run on into a longer one, so "or" is not found in
    // "order".
    return !isNameCharacter(token.back()) || ahead.size() == token.size() || !isNameCharacter(ahead[token.size()]);
}

bool ExpressionReader::accept(std::string_view token) {
    return peek(token) && !take(token.size()).empty();
}

void ExpressionReader::expect(std::string_view token) {
    if (!accept(token))
        failExpecting(fmt::format("'{}'", token));
}

void ExpressionReader::failExpecting(std::string_view wanted) const {
    constexpr size_t kLongestQuote = 30;
    fail("expected {} before '{}'", wanted, rest().substr(0, std::min(rest().find('\n'), kLongestQuote)));
}

std::string ExpressionReader::name() {
    skipBlanks();
    const std::string_view ahead = rest();
    const auto length = std::ranges::find_if_not(ahead, isNameCharacter) - ahead.begin();
    if (length == 0)
        failExpecting("a name or a value");
    return std::string(take(length));
}

Arguments ExpressionReader::arguments(std::string_view closer) {
    Arguments result;
    while (!accept(closer)) {
        if (!result.items.empty() && !accept(","))
            failExpecting(fmt::format("',' or '{}'", closer));
        // Lets a comma stand before the closer, as in "(1, 2,)".
        if (accept(closer))
            break;
        skipBlanks();
        const size_t start = position;
        std::string key = !rest().empty() && isNameCharacter(rest().front()) ? name() : "";
        // Only a name before a single "=" is a key. In "size == 2" or "12" the characters belong
        // to a value, so the position goes back and expression reads them again.
        if (key.empty() || peek("==") || !accept("=")) {
            key.clear();
            position = start;
        }
        result.items.emplace_back(key, expression());
    }
    return result;
}

Expression ExpressionReader::expression() {
    Expression condition = disjunction();
    if (!accept("?"))
        return condition;
    Expression yes = expression();
    expect(":");
    // Both branches are read, but only the chosen one runs. The last one may hold a further "?",
    // so "a ? b : c ? d : e" groups to the right.
    return [condition, yes, no = expression()](const Scope& s) { return condition(s).truthy() ? yes(s) : no(s); };
}

Expression ExpressionReader::disjunction() {
    Expression left = conjunction();
    if (!accept("or"))
        return left;
    // Gives the deciding value itself, not a boolean, so "size or 4" can supply a default. The
    // right side runs only if the left is not truthy.
    return [left, right = disjunction()](const Scope& scope) {
        const Value first = left(scope);
        return first.truthy() ? first : right(scope);
    };
}

Expression ExpressionReader::conjunction() {
    Expression left = negation();
    if (!accept("and"))
        return left;
    // A left side that is not truthy gives false here, not its own value as "or" would; otherwise
    // the right value is the result.
    return [left, right = conjunction()](const Scope& s) { return left(s).truthy() ? right(s) : Value(false); };
}

Expression ExpressionReader::negation() {
    if (!accept("not"))
        return binary(0);
    return [operand = negation()](const Scope& scope) { return Value(!operand(scope).truthy()); };
}

// Climbs by precedence: the right side takes only tighter operators, so equal ones group to the
// left, "a - b - c" as "(a - b) - c". The first symbol that matches wins, so the operator list
// must hold a longer symbol before any shorter one that it begins with.
Expression ExpressionReader::binary(int lowestPrecedence) {
    const auto operators = binaryOperators();
    Expression left = unary();
    // The end of a template tag must not be taken for an operator that starts with "%".
    while (!peek("%}")) {
        const auto found = std::ranges::find_if(operators, [this](const Operator& op) { return peek(op.symbol); });
        if (found == operators.end() || found->precedence < lowestPrecedence)
            break;
        expect(found->symbol);
        left = [left, apply = found->apply, right = binary(found->precedence + 1)](const Scope& scope) {
            const Value first = left(scope);
            return apply(first, right(scope));
        };
    }
    return left;
}

Expression ExpressionReader::unary() {
    // The operand includes the lookups that follow it, so "-a.b" negates a.b.
    if (accept("-"))
        return [operand = unary()](const Scope& scope) { return Value(-operand(scope).number()); };
    Expression value = primary();
    for (;;) {
        Expression key;
        if (accept(".")) {
            key = constant(name());
        } else if (accept("[")) {
            key = expression();
            expect("]");
        } else {
            return value;
        }
        // A dot and brackets make the same lookup, a.b being a["b"], and each step wraps the one
        // before.
        value = [value, key](const Scope& scope) { return lookUp(value(scope), key(scope)); };
    }
}

Expression ExpressionReader::primary() {
    if (accept("(")) {
        Expression inner = expression();
        expect(")");
        return inner;
    }
    if (accept("["))
        return [items = arguments("]")](const Scope& scope) { return Value(items.evaluate(scope).values); };
    if (accept("{"))
        return table();
    if (peek("\"") || peek("'"))
        return quoted();
    return rest().find_first_of(".0123456789") == 0 ? number() : word();
}

Expression ExpressionReader::number() {
    const std::string_view ahead = rest();
    double value = 0;
    const auto [end, error] = std::from_chars(ahead.data(), ahead.data() + ahead.size(), value);
    if (error != std::errc())
        failExpecting("a number");
    take(end - ahead.data());
    return constant(value);
}

// The text ends at the next quote of the same kind, with no escapes. Its own regions are filled in
// on each run, and the result is printed, so a quoted "{{ 3 }}" stays a text where interpolate
// would give a number.
Expression ExpressionReader::quoted() {
    const size_t length = rest().find(rest().front(), 1);
    if (length == std::string_view::npos)
        failExpecting("a closed text");
    const std::string content(take(length + 1).substr(1, length - 1));
    return [content](const Scope& scope) { return Value(interpolateText(content, scope).print()); };
}

Expression ExpressionReader::table() {
    Arguments members;
    while (!accept("}")) {
        // A quoted key is worked out while reading, against an empty scope, so it cannot use the
        // variables that the members can.
        const std::string key = peek("\"") || peek("'") ? quoted()(Scope()).text() : name();
        expect(":");
        members.items.emplace_back(key, expression());
        if (!peek("}"))
            expect(",");
    }
    return [members](const Scope& scope) { return Value(members.evaluate(scope).named); };
}

Expression ExpressionReader::word() {
    const std::string id = name();
    if (id == "true" || id == "false")
        return constant(id == "true");
    if (id == "null")
        return constant({});
    if (!accept("("))
        return [id](const Scope& scope) { return scope.variable(id); };
    return [id, given = arguments(")")](const Scope& scope) {
        // Looked up on each run and not while reading, so a function may be defined after the
        // expression has been read.
        const Function& function = scope.function(id);
        const Call call = given.evaluate(scope);
        return within(id + "()", [&] { return function(call); });
    };
}

Value evaluate(std::string_view expression, const Scope& scope) {
    // With fmt's doubled braces undone, "a + 1" becomes "{{ a + 1 }}". As a single region it keeps
    // the type of its value, and anything left over after the expression fails at the closing
    // braces.
    return interpolateText(fmt::format("{{{{ {} }}}}", expression), scope);
}

Value interpolate(const Value& value, const Scope& scope) {
    if (value.isText())
        return interpolateText(value.text(), scope);
    if (value.isList()) {
        List list;
        for (const Value& item : value.list())
            list.push_back(interpolate(item, scope));
        return list;
    }
    if (!value.isTable())
        return value;
    Table table;
    // Keys are filled in too, but printed, since a member's name has to be text.
    for (const auto& [key, member] : value.table())
        table.set(interpolateText(key, scope).print(), within(key, [&] { return interpolate(member, scope); }));
    return table;
}

} // namespace vork::bake
