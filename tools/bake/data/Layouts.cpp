/*
 * Expands a layout's source into a plain tree of widgets. Each entry goes through its repeat, its
 * variables and its condition, and is then built: its children take the same path, and a
 * component's widget is expanded as an entry of its own. Slots carry widgets that are already
 * expanded from the caller into the component. The caller's overrides, and then its own members,
 * are laid over the component's result, so they win.
 */
#include "data/Layouts.h"

#include "base/Error.h"
#include "script/Colour.h"
#include "script/Expression.h"

#include <utility>

namespace vork::bake {
namespace {

constexpr int kDeepestNesting = 40;

/// Widgets that the user of a component hands to it, by slot. A slot takes its entry out.
using Slots = std::map<std::string, List>;

void append(List& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

Value resolveColour(const Value& colour, const Scope& scope) {
    const std::string& text = colour.text();
    return Colour::parse(text.starts_with('#') ? text : evaluate(text, scope).text()).text();
}

Value resolveMember(const std::string& name, const Value& source, const Scope& scope) {
    const Value value = interpolate(source, scope);
    if (value.isNull())
        return value;
    if (name == "color" || name == "tint" || name == "background")
        return resolveColour(value, scope);
    if ((name == "outline" || name == "shadow") && !value.list().empty()) {
        List list = value.list();
        list.front() = resolveColour(list.front(), scope);
        return list;
    }
    // These are printed, so that a number such as 3 arrives as text.
    const bool textual = name == "text" || name == "name" || name == "placeholder";
    return textual ? value.print() : value;
}

/// A member whose value is null is removed, which lets a component's parameter be optional.
void setMembers(Table& widget, const Table& members, const Scope& scope) {
    // Removal also applies to what the widget already holds, so a null in an override clears the
    // component's own member.
    for (const auto& [name, source] : members) {
        const Value value = within(name, [&] { return resolveMember(name, source, scope); });
        if (value.isNull())
            widget.take(name);
        else
            widget.set(name, value);
    }
}

/// Changes the descendants of that name, and returns how many there were.
int overrideDescendants(Table& widget, const std::string& name, const Table& members, const Scope& scope) {
    if (!widget.find("children"))
        return 0;
    int found = 0;
    List children = widget.at("children").list();
    // The search goes down before the members change, so children brought in by the override are
    // not searched. The widget handed in is itself no candidate.
    for (Value& child : children) {
        Table changed = child.table();
        found += overrideDescendants(changed, name, members, scope);
        if (changed.get("name") == name) {
            setMembers(changed, members, scope);
            ++found;
        }
        child = changed;
    }
    widget.set("children", children);
    return found;
}

class LayoutExpander {
public:
    LayoutExpander(Table components, const Scope& globals) : components(std::move(components)), globals(globals) {}

    /// One source entry gives any number of widgets.
    List expand(Table source, const Scope& scope, Slots& slots) {
        const Value repeat = interpolate(source.take("repeat"), scope);
        if (repeat.isNull())
            return expandOnce(source, scope, slots);
        const std::string indexName = source.get("index", "i").text(), itemName = source.get("as", "item").text();
        source.take("index");
        source.take("as");
        // A list is walked as it is; anything else is handed to the global function 'range'. An
        // empty list gives no widgets.
        const Value items = repeat.isList() ? repeat : globals.function("range")({scope, {repeat}});
        List widgets;
        for (int index = 0; const Value& item : items.list()) {
            Scope inner(&scope);
            inner.set(indexName, index++);
            inner.set(itemName, item);
            // All passes share the slots, so a slot inside a repeat hands out its widgets only in
            // the first pass that reaches it.
            append(widgets, expandOnce(source, inner, slots));
        }
        return widgets;
    }

private:
    List expandOnce(Table source, const Scope& outer, Slots& slots) {
        Scope scope(&outer);
        // Each variable sees the ones set before it, and the condition below sees them all.
        if (const Value variables = source.take("let"); !variables.isNull())
            for (const auto& [name, value] : variables.table())
                scope.set(name, within(name, [&] { return interpolate(value, scope); }));
        if (source.find("if") && !holds(source.take("if"), scope))
            return {};
        if (const Value* slot = source.find("slot"))
            return std::exchange(slots[slot->text()], {});
        const std::string label = source.get("name", source.get("use", source.get("type", "group"))).print();
        return within(label, [&] { return build(source, scope, slots); });
    }

    static bool holds(const Value& condition, const Scope& scope) {
        // Text without '{{' is an expression by itself, so a condition may be written as 'count >
        // 2'.
        const bool bare = condition.isText() && condition.text().find("{{") == std::string::npos;
        return (bare ? evaluate(condition.text(), scope) : interpolate(condition, scope)).truthy();
    }

    List expandAll(const Value& sources, const Scope& scope, Slots& slots) {
        List widgets;
        if (!sources.isNull())
            for (const Value& source : sources.list())
                append(widgets, expand(source.table(), scope, slots));
        return widgets;
    }

    List build(Table source, const Scope& scope, Slots& slots) {
        // The children belong to the caller, so they are expanded in its scope before any
        // component is entered.
        List children = expandAll(source.take("children"), scope, slots);
        Table widget;
        if (source.find("use")) {
            widget = instantiate(source, children, scope, slots);
        } else if (!source.find("type")) {
            // An entry with neither is a mere group, whose children move up into its parent's
            // list. Any other member would have no widget to sit on.
            if (source.size() > 0)
                fail("a widget needs a 'type' or a 'use'");
            return children;
        }
        setMembers(widget, source, scope);
        // Children that the component had no slot for follow its own.
        List all = widget.get("children", List()).list();
        append(all, children);
        if (!all.empty())
            widget.set("children", all);
        return {widget};
    }

    /// Takes the members that concern the component out of `source`, and the children if it has a slot for them.
    Table instantiate(Table& source, List& children, const Scope& scope, Slots& outerSlots) {
        const std::string name = interpolate(source.take("use"), scope).text();
        if (!components.find(name))
            fail("there is no component '{}'", name);
        const Table& component = components.at(name).table();
        component.allowOnly("params widget");

        Slots slots{{"children", children}};
        // Expanded with the caller's slots, so a component can pass its own slots on to one that
        // it uses.
        if (const Value named = source.take("slots"); !named.isNull())
            for (const auto& [slot, content] : named.table())
                slots[slot] = expandAll(content, scope, outerSlots);

        // Counts components inside one another: the 41st level fails. An error need not lower the
        // count, as it ends the whole expansion.
        if (++nesting > kDeepestNesting)
            fail("the component uses itself without end");
        const Scope parameters = bind(component.get("params", Table()), interpolate(source.take("with"), scope));
        const List roots = expand(component.at("widget").table(), parameters, slots);
        --nesting;
        if (roots.size() != 1)
            fail("a component must give exactly one widget");

        // The children come out before the check, since leftover children are allowed, while any
        // other leftover was given to a slot that was never reached.
        children = std::exchange(slots["children"], {});
        for (const auto& [slot, unused] : slots)
            if (!unused.empty())
                fail("the component has no slot '{}'", slot);
        Table widget = roots.front().table();
        applyOverrides(widget, source.take("override"), scope);
        return widget;
    }

    Scope bind(const Value& parameters, const Value& arguments) const {
        const Table given = arguments.isNull() ? Table() : arguments.table();
        for (const auto& [name, value] : given)
            if (!parameters.table().find(name))
                fail("the component has no parameter '{}'", name);
        // The parent is the global scope, so the component does not see the caller's variables.
        // Fallbacks are worked out in the scope being filled and may use parameters set before
        // them.
        Scope scope(&globals);
        for (const auto& [name, fallback] : parameters.table())
            scope.set(name, given.find(name) ? given.at(name) : interpolate(fallback, scope));
        return scope;
    }

    static void applyOverrides(Table& widget, const Value& overrides, const Scope& scope) {
        if (overrides.isNull())
            return;
        for (const auto& [name, members] : overrides.table())
            if (overrideDescendants(widget, interpolate(name, scope).print(), members.table(), scope) == 0)
                fail("the component has no widget '{}' to override", name);
    }

    Table components;
    const Scope& globals;
    int nesting = 0;
};

} // namespace

Value expandLayout(const Value& source, const Table& sharedComponents, const Scope& globals) {
    Table root = source.table();
    Table components = sharedComponents;
    // Set after the shared ones, so the layout's own component replaces one of the same name.
    // Taking the table out keeps it from becoming a member of the root.
    if (const Value own = root.take("components"); !own.isNull())
        for (const auto& [name, component] : own.table())
            components.set(name, component);
    Slots none;
    const List roots = LayoutExpander(std::move(components), globals).expand(root, globals, none);
    if (roots.size() != 1)
        fail("a layout must have exactly one root");
    return roots.front();
}

} // namespace vork::bake
