/*
 * Runs parsed templates statement by statement, each writing to the string passed down as out. run
 * and importFile write to topLevel, whereas capture collects a body's text for macros, includes,
 * call contents and block handlers. All of them share current, which resolve reads to find files
 * beside the running statement. Parsed templates and imported scopes stay in maps as long as the
 * interpreter lives, because macros refer back into them.
 */
#include "script/Interpreter.h"

#include "base/Error.h"
#include "script/Json.h"

#include <algorithm>

namespace vork::bake {
namespace {

using Kind = Statement::Kind;

// Each list of statements being run counts as a level, the bodies of loops and conditions
// included.
constexpr int kDeepestNesting = 100;

/// Runs of blanks are dropped, so that loops which only declare pictures write nothing.
void append(std::string& out, std::string_view text) {
    const bool blank = text.find_first_not_of(" \t\r\n") == text.npos;
    if (!blank || out.empty() || !std::isspace(static_cast<unsigned char>(out.back())))
        out += text;
}

} // namespace

Interpreter::Interpreter(const Sources& sources, const Scope& globals, std::string searchFolder)
    : sources(sources), searchFolder(std::move(searchFolder)), builtIns(&globals) {
    define("load", [this](const Call& call) { return loadJson(call); });
}

void Interpreter::run(const std::string& file) {
    Scope scope(&builtIns);
    execute(parsed(file), scope, topLevel);
}

void Interpreter::execute(const Template& statements, Scope& scope, std::string& out) {
    if (++nesting > kDeepestNesting)
        fail("a macro or an include calls itself without end");
    // Put back at the end, so that after a macro from another file has returned, resolve looks
    // beside the caller's file again.
    const Statement* caller = current;
    for (const Statement& statement : statements) {
        current = &statement;
        // Blocks are left out of an error's trail: the statement inside them says where it is.
        try {
            execute(statement, scope, out);
        } catch (const Error& error) {
            // The place up to its last colon names the file. An error already led by that file
            // passes unchanged; one from another file gets this place in front, which builds a
            // trail such as "main:3: lib:7: message".
            const std::string_view file(statement.place.data(), statement.place.rfind(':') + 1);
            if (std::string_view(error.what()).starts_with(file))
                throw;
            fail("{}: {}", statement.place, error.what());
        }
    }
    current = caller;
    --nesting;
}

void Interpreter::execute(const Statement& statement, Scope& scope, std::string& out) {
    switch (statement.kind) {
    case Kind::Text: return append(out, statement.text);
    case Kind::Print: return append(out, statement.value(scope).print());
    // The branch runs in the same scope, so what it sets remains afterwards. Loop passes and
    // captures get a scope of their own, which ends with them.
    case Kind::If: return execute(statement.value(scope).truthy() ? statement.body : statement.otherwise, scope, out);
    case Kind::For: return loop(statement, scope, out);
    case Kind::Import: return scope.adopt(importFile(resolve(statement.arguments.evaluate(scope)[0].text())));
    case Kind::Include: return append(out, includeFile(statement.arguments.evaluate(scope)));
    case Kind::Block: return runBlock(statement, scope);
    case Kind::Set:
        for (const auto& [name, value] : statement.arguments.items)
            scope.set(name, value(scope));
        return;
    case Kind::Macro:
        // The macro keeps references to its statement and its defining scope, so both must live as
        // long as it can be called.
        return scope.define(statement.text, [&, this](const Call& call) { return callMacro(statement, scope, call); });
    case Kind::Call:
        Call call = statement.arguments.evaluate(scope);
        // The body runs once, before the call and with the caller's variables, whether or not the
        // function uses the text.
        call.named.set("content", capture(statement.body, scope));
        return append(out, scope.function(statement.text)(call).print());
    }
}

std::string Interpreter::capture(const Template& statements, const Scope& outer) {
    Scope scope(&outer);
    std::string text;
    execute(statements, scope, text);
    return text;
}

void Interpreter::loop(const Statement& statement, const Scope& scope, std::string& out) {
    const auto pass = [&](Value key, Value item) {
        Scope inner(&scope);
        inner.set(statement.names.back(), std::move(item));
        if (statement.names.size() > 1)
            inner.set(statement.names.front(), std::move(key));
        execute(statement.body, inner, out);
    };
    const Value items = statement.value(scope);
    if (items.isTable()) {
        // With a single name, a table yields its keys but a list its items. With two, the first
        // name gets the key or the index, counted from 0.
        for (const auto& [key, item] : items.table())
            pass(key, statement.names.size() > 1 ? item : key);
    } else {
        for (int index = 0; const Value& item : items.list())
            pass(index++, item);
    }
}

Value Interpreter::callMacro(const Statement& macro, const Scope& home, const Call& call) {
    if (call.values.size() > macro.names.size())
        fail("it takes at most {} arguments", macro.names.size());
    Scope scope(&home);
    for (const auto& [name, value] : call.named) {
        if (name != "content" && std::ranges::count(macro.names, name) == 0)
            fail("it has no parameter '{}'", name);
        scope.set(name, value);
    }
    // A positional argument replaces a named one for the same parameter. Defaults are worked out
    // in the new scope, so with parameters a and b = a, a call with 5 sets both to 5.
    for (size_t index = 0; const auto& [name, fallback] : macro.arguments.items) {
        if (index < call.values.size())
            scope.set(name, call[index++]);
        else if (!call.named.find(name))
            scope.set(name, fallback ? fallback(scope) : call.named.at(name));
    }
    // Trimmed, so that a macro can also give an attribute's value.
    std::string text = capture(macro.body, scope);
    // For a blank text npos + 1 is 0, so this clears everything and the next erase has nothing to
    // do.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text.erase(0, text.find_first_not_of(" \t\r\n"));
}

void Interpreter::runBlock(const Statement& statement, const Scope& scope) {
    const auto handler = blocks.find(statement.text);
    if (handler == blocks.end())
        fail("there is no tag '{}'", statement.text);
    // Blocks met while a file is being imported are skipped, though an unknown tag still fails. A
    // macro from that file does run its blocks when it is called after the import, since the depth
    // is then back at 0.
    if (importDepth == 0)
        handler->second(statement.arguments.evaluate(scope), [&] { return capture(statement.body, scope); });
}

const Scope& Interpreter::importFile(const std::string& file) {
    // The entry is made before the file runs, so files that import each other find an unfinished
    // scope instead of recursing. Its parent is builtIns, so an imported file does not see its
    // importer's variables.
    const auto [entry, isNew] = imports.try_emplace(file, &builtIns);
    if (isNew) {
        ++importDepth;
        execute(parsed(file), entry->second, topLevel);
        --importDepth;
    }
    return entry->second;
}

std::string Interpreter::includeFile(const Call& call) {
    // Unlike an import, an include sees the variables at the place of the call, and it runs anew
    // each time.
    Scope scope(&call.scope);
    for (const auto& [name, value] : call.named)
        scope.set(name, value);
    return capture(parsed(resolve(call[0].text())), scope);
}

Value Interpreter::loadJson(const Call& call) {
    const std::string file = resolve(call[0].text());
    Scope scope(&call.scope);
    for (const auto& [name, value] : call.named)
        scope.set(name, value);
    return within(file, [&] { return interpolate(parseJson(sources.at(file)), scope); });
}

const Template& Interpreter::parsed(const std::string& file) {
    if (!templates.contains(file))
        templates[file] = parseTemplate(sources.at(file), file);
    return templates[file];
}

std::string Interpreter::resolve(const std::string& name) const {
    // Works only while a statement is running, as current is null before that. Sources are looked
    // up by their exact path, so "cards/../shared/x" is first normalised to "shared/x".
    for (const fs::path& folder : {fs::path(current->place).parent_path(), fs::path(searchFolder)})
        if (const std::string path = (folder / name).lexically_normal().generic_string(); sources.contains(path))
            return path;
    fail("there is no file '{}'", name);
}

} // namespace vork::bake
