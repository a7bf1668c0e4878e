/*
 * Covers the sources written as JSON: layouts with their components, text tables and particles.
 * Good sources are baked and compared with the expected output, bad ones go to expectErrors, which
 * wants exactly one error naming the file and the reason.
 */
#include "Baking.h"
#include "script/Json.h"

namespace vork::bake {
namespace {

// `half` is worked out from another parameter, so a width of 60 gives 30. `icon` is null by
// default, and a property that comes out null is left out of the widget. The card has two slots,
// one of them inside a nested panel.
const Sources kShared = {{"art/palette.json", R"({"ink": "#102030"})"}, {"components/card.json", R"({
    "card": {"params": {"title": "", "width": 100, "half": "{{ width / 2 }}", "icon": null}, "widget": {
        "type": "panel", "size": ["{{ width }}", "{{ half }}"], "picture": "{{ icon }}", "children": [
            {"type": "panel", "children": [{"type": "text", "name": "title", "text": "{{ title }}"}, {"slot": "children"}]},
            {"slot": "footer"}]}}})"}};

void expectLayout(const char* source, const char* expected) {
    // Works on a copy, so that no layout stays behind in the shared sources. The expected text is
    // parsed and written again, which makes its spacing irrelevant.
    Sources sources = kShared;
    sources["layouts/ui/a.json"] = source;
    EXPECT_EQ(baked(sources, "ui/a.json"), writeJson(parseJson(expected)));
}

TEST(Layout, RepeatsNestAndFilter) {
    // The outer repeat gives row 0 and 1, the inner one i 0 and 1, so n = row * 2 + i runs from 0
    // to 3. The condition drops n = 1, which is a1. The repeats leave no widget of their own;
    // their results land directly in the panel. The same expression becomes the string "0" for a
    // text and the number 0 for a tag.
    expectLayout(R"({"type": "panel", "children": [
        {"repeat": ["a", "b"], "as": "letter", "index": "row", "children": [
            {"repeat": 2, "let": {"n": "{{ row * 2 + i }}"}, "if": "{{ n != 1 }}",
             "type": "text", "name": "{{ letter }}{{ i }}", "text": "{{ n }}", "tag": "{{ n }}"}]}]})",
                 R"({"type": "panel", "children": [{"type": "text", "name": "a0", "text": "0", "tag": 0},
        {"type": "text", "name": "b0", "text": "2", "tag": 2}, {"type": "text", "name": "b1", "text": "3", "tag": 3}]})");
}

TEST(Layout, ComponentsTakeParametersOverridesAndSlots) {
    // The raw string needs its own delimiter because `alpha(ink, 0)"` would end a plain one.
    // Children are evaluated in the caller's scope: `title` is 'outer' there, although the card
    // itself was given 'Hi'. Colours in an override go through the palette, and alpha 0 appends 00
    // to the ink.
    expectLayout(R"json({"let": {"title": "outer"}, "use": "card", "with": {"title": "Hi", "width": 60}, "name": "root",
        "override": {"title": {"color": "ink", "outline": ["alpha(ink, 0)", 2]}},
        "children": [{"type": "text", "text": "{{ title }}"}], "slots": {"footer": [{"type": "bar"}]}})json",
                 R"({"type": "panel", "size": [60, 30], "children": [{"type": "panel", "children": [
            {"type": "text", "name": "title", "text": "Hi", "color": "#102030", "outline": ["#10203000", 2]},
            {"type": "text", "text": "outer"}]}, {"type": "bar"}], "name": "root"})");
}

TEST(Layout, FaultsAreNamed) {
    // Misspelt names must be refused at every place that takes one: component, parameter, widget,
    // slot and colour. The component that uses itself has to end in an error and not in endless
    // expansion.
    expectErrors("layouts/ui/a.json",
                 {
                     {"{\n\"type\" 1}", "line 2"},
                     {R"({"name": "x"})", "needs a 'type'"},
                     {R"({"use": "cart"})", "no component 'cart'"},
                     {R"({"use": "card", "with": {"titel": 1}})", "no parameter 'titel'"},
                     {R"({"use": "card", "override": {"titel": {}}})", "no widget 'titel'"},
                     {R"({"use": "card", "slots": {"head": [{"type": "bar"}]}})", "no slot 'head'"},
                     {R"({"type": "text", "name": "score", "color": "inc"})", "score: color: there is no variable"},
                     {R"({"components": {"x": {"widget": {"use": "x"}}}, "use": "x"})", "without end"},
                 },
                 kShared);
}

TEST(TextTables, MergeTheirFilesAndAreStrict) {
    // Text tables are not templates: the braces and %d must arrive untouched. All files of a
    // folder are merged into one table named after the folder.
    const Sources sources = {{"text/words/a.json", R"({"a": "{{ 5 }}%d\n"})"}, {"text/words/b.json", R"({"b": "é"})"}};
    EXPECT_EQ(baked(sources, "fonts/words.txt"), R"({"a":"{{ 5 }}%d\n","b":"é"})");
    // The key 'a' clashes with a.json, a different file, while the doubled 'c' clashes within its
    // own. The byte \xff can never occur in UTF-8.
    expectErrors("text/words/c.json",
                 {{R"({"a": ""})", "'a' is also given"},
                  {R"({"c": "", "c": ""})", "twice"},
                  {R"({"c": 1})", "not a text"},
                  {R"({"c": "",})", "line 1"},
                  {"{\"c\": \"\xff\"}", "encoding"}},
                 sources);
}

TEST(Particles, InheritAndAreChecked) {
    // p/b.plist takes the picture and life of p/a.plist, replaces the count and adds a colour,
    // which is written out in full as #ff0000.
    const Sources sources = {{"particles/a.json", R"({"p/a.plist": {"picture": "p/a.png", "count": 2, "life": [1, 0.5]},
                                                     "p/b.plist": {"like": "p/a.plist", "count": 3, "endColor": "#f00"}})"}};
    EXPECT_EQ(baked(sources, "p/b.plist"),
              "<particles picture=\"p/a.png\" count=\"3\" life=\"1 0.5\" endColor=\"#ff0000\"/>\n");
    expectErrors("particles/a.json",
                 {{R"({"p/a.plist": {"picture": "a", "count": 1, "sped": 1}})", "'sped' is unknown"}});
    // A folder that no baker knows is an error, so a mistyped folder name does not go unnoticed.
    expectErrors("particle/a.json", {{"{}", "nothing is baked"}});
}

} // namespace
} // namespace vork::bake
