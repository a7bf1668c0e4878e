/*
 * Tests the template language through its interpreter. `expand` runs one text as a file among a
 * few helper files and returns the output; the faults go through makePlan instead, to check that
 * messages carry the file and line.
 */
#include "Baking.h"
#include "script/Interpreter.h"
#include "script/Library.h"

namespace vork::bake {
namespace {

std::string expand(const std::string& text) {
    const Sources sources = {{"art/sub/main.svg", text},
                             {"art/sub/row.json", R"({"label": "no. {{ n }}", "double": "{{ n * 2 }}"})"},
                             {"art/lib.svg", "{% set k = 7 %}{% macro twice(x) %}{{ x * 2 + k }}{% end %}<defs/>"},
                             {"art/part.svg", "<{{ a }}{{ b }}>"}};
    const Scope globals =
        makeGlobalScope({{"leaf", Table{{"base", "#408000"}}}, {"shadow", "{{ shade(leaf.base, 1) }}"}});
    Interpreter interpreter(sources, globals, "art");
    interpreter.run("art/sub/main.svg");
    return interpreter.output();
}

// Several cases pin down scope. A `set` inside a loop ends with the loop, so x is 1 again. A macro
// keeps the variables of its own file: twice(1) is 1 * 2 + 7 = 9 though the caller sets k to 0.
// The second import adds no second <defs/>. An include sees the caller's variables, and a loaded
// file does too, giving 4 * 2 + 1 = 9.
TEST(Template, Expands) {
    // The first case fixes the arithmetic: 3 * -2 / 4 is -1.5, so 6 + 1.5 = 7.5; a remainder takes
    // the sign of the divisor, so -1 % 3 is 2; and ~ binds more loosely than +, which gives a3. In
    // the second, `or` returns the operand itself, and `and` stops before it looks up `unknown`.
    const std::pair<const char*, const char*> cases[] = {
        {"{{ 10 - 4 - 3 * -2 / 4 }} {{ -1 % 3 }} {{ 1 / 3 }} {{ 'a' ~ 1 + 2 }}", "7.5 2 0.3333 a3"},
        {"{{ 2 in [1, 2] and not 'x' in {y: 1} ? 'yes' : 'no' }} {{ 0 or 'b' }} {{ false and unknown }}",
         "yes b false"},
        {"{{ {a: {b: [4, 5]}}.a.b[-1] }} {{ 'n{{ 1 + 1 }}' }} {{ range(5, 0, -2) }}", "5 n2 5 3 1"},
        {"{{ mix('#000', '#ffffff', 0.2) }} {{ alpha(leaf.base, 0.5) }} {{ shadow }}", "#333333 #40800080 #000000"},
        {"{% for n in range(4) %}{% if n % 3 == 0 %}a{% elif n == 1 %}b{% else %}c{% end %}{% end %}", "abca"},
        {"{% for k, v in {x: 1, y: 2} %}{{ k }}{{ v }}{% end %}{% for i, v in ['p'] %}{{ i }}{{ v }}{% end %}",
         "x1y20p"},
        {"{% set x = 1 %}{% for i in [1] %}{% set x = 2 %}{% end %}{{ x }}{# {{ no }} #}.a{b:c}", "1.a{b:c}"},
        {"{% macro m(a, b=a + 1) %} [{{ a }}{{ b }}] {% end %}{{ m(1) }}{{ m(b=5, a=2) }}{{ apply('m', 3) }}",
         "[12][25][34]"},
        {"{% macro box(w) %}<{{ w }}{{ content }}>{% end %}{% call box(1) %}in{% end %}", "<1in>"},
        {"{% import 'lib.svg' %}{% import 'lib.svg' %}{% set k = 0 %}{{ twice(1) }}", "<defs/>9"},
        {"{% set a = 1 %}{% include 'part.svg', b=2 %}", "<12>"},
        {"{% set n = 4 %}{% set row = load('row.json') %}{{ row.label }} {{ row.double + 1 }}", "no. 4 9"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expand(text), expected) << text;
}

TEST(Template, FaultsNameTheirLine) {
    expectErrors("art/a.svg",
                 {
                     {"\n{% if true %}\n{{ moss }}{% end %}", "a.svg:3: there is no variable or palette colour 'moss'"},
                     {"\n{% for i in [1] %}\n", "opened at art/a.svg:2 has no end"},
                     {"{% end %}", "belongs to no block"},
                     {"{{ 1 + }}", "a.svg:1: expected"},
                     {"{{ [1][1] }}", "has no item 1"},
                     {"{{ shade('red', 1) }}", "'red' is not a colour"},
                     {"{% macro m(a) %}{% end %}{{ m(b=1) }}", "no parameter 'b'"},
                     {"{% macro m() %}{{ m() }}{% end %}{{ m() }}", "without end"},
                     {"{% import 'gone.svg' %}", "no file 'gone.svg'"},
                 });
}

} // namespace
} // namespace vork::bake
