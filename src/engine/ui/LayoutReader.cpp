/*
 * Turns a layout document into a tree of widgets. loadLayout passes the root to readWidget, which
 * picks a reader from kKinds by the "type" member, lets it build the widget, applies the members
 * common to all kinds and then recurses into the children. The parent's size travels down with the
 * recursion, because default positions and panel sizes are taken from it. A problem is reported on
 * the JSON value concerned, and reading goes on with a default or without that widget.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/files/Documents.h"
#include "engine/ui/Bars.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace vork::ui {
namespace {

using files::Json;

constexpr std::string_view kDefaultFont = "fonts/chinese.ttf";
// Stands in as the parent's size for the root, which has no parent while it is read.
constexpr Size kLayoutSize{480, 800};

// The members that the readers below look up; readCommon reports any other. A reader that takes a
// new member needs it added here too. The check ignores the widget's type, so "thumb" on a panel
// passes unreported.
constexpr std::string_view kMembers[] = {
    "type",       "name",     "tag",      "z",       "children", "at",         "anchor",  "size",
    "scale",      "rotation", "opacity",  "tint",    "visible",  "clip",       "touch",   "align",
    "margin",     "beside",   "picture",  "slice",   "additive", "background", "pressed", "text",
    "font",       "fontSize", "color",    "outline", "shadow",   "hAlign",     "vAlign",  "placeholder",
    "characters", "percent",  "progress", "thumb",   "inner",    "vertical"};

/// One of three words, as the enumerator at its place; the middle one when absent.
template <class Enum>
Enum readChoice(const Json& json, const std::array<std::string_view, 3>& words) {
    // An absent member reads as the middle word, so it is found at 1 and not reported.
    const auto found = std::ranges::find(words, json.text(words[1]));
    if (found == words.end())
        json.report("has an unknown value");
    // The word's index becomes the enumerator, so the enum must count 0, 1, 2 in the order of the
    // words: with top, center, bottom, the word "bottom" gives 2. An unknown word gives 1.
    return static_cast<Enum>(found == words.end() ? 1 : found - words.begin());
}

template <class View>
Ref<View> readPicture(const Json& json) {
    auto view = make<View>();
    view->setPicture(json["picture"].text());
    // Without this member no fixed size is set, and the widget keeps the size it has after
    // setPicture.
    if (json["size"])
        view->setFixedSize(json["size"].size());
    if (json["slice"])
        view->setNineSlice(json["slice"].insets());
    if (json["additive"].flag())
        view->setBlend(Blend::Additive);
    return view;
}

template <class Box>
Ref<Box> readPanel(const Json& json, Size parentSize) {
    Ref<Box> panel = readPicture<Box>(json);
    // Sets the size again, this time with the parent's as the fallback: a root panel that names no
    // size becomes 480 by 800.
    panel->setFixedSize(json["size"].size(parentSize));
    panel->setBackground(json["background"].color(kTransparent));
    return panel;
}

template <class Label>
Ref<Label> readText(const Json& json) {
    auto label = make<Label>();
    // "outline" is a list of colour and width, "shadow" one of colour, x and y. Left out, both are
    // transparent.
    label->setStyle({.font = json["font"].text(kDefaultFont),
                     .fontSize = json["fontSize"].number(20),
                     .color = json["color"].color(kWhite),
                     .outlineColor = json["outline"].at(0).color(kTransparent),
                     .outlineWidth = json["outline"].at(1).number(),
                     .shadowColor = json["shadow"].at(0).color(kTransparent),
                     .shadowOffset = {json["shadow"].at(1).number(0), json["shadow"].at(2).number(-2)},
                     .hAlign = readChoice<HAlign>(json["hAlign"], {"left", "center", "right"}),
                     .vAlign = readChoice<VAlign>(json["vAlign"], {"top", "center", "bottom"}),
                     .area = json["size"].size()});
    // Comes after the style, because an empty text makes no image when its style is set. The image
    // is thus made once, in the final style.
    label->setText(json["text"].text());
    return label;
}

Ref<Widget> readImage(const Json& json, Size) {
    return readPicture<ImageView>(json);
}

Ref<Widget> readBox(const Json& json, Size parentSize) {
    return readPanel<Panel>(json, parentSize);
}

Ref<Widget> readButton(const Json& json, Size) {
    Ref<Button> button = readPicture<Button>(json);
    button->setPressedPicture(json["pressed"].text());
    return button;
}

Ref<Widget> readLabel(const Json& json, Size) {
    return readText<Text>(json);
}

Ref<Widget> readField(const Json& json, Size) {
    Ref<TextField> field = readText<TextField>(json);
    field->setPlaceholder(json["placeholder"].text());
    return field;
}

// Takes no "size": an atlas text is as large as its cells side by side.
Ref<Widget> readAtlas(const Json& json, Size) {
    auto digits = make<AtlasText>();
    digits->setAtlas(json["picture"].text(), json["characters"].text("0123456789"));
    digits->setText(json["text"].text());
    return digits;
}

Ref<Widget> readBar(const Json& json, Size) {
    Ref<LoadingBar> bar = readPicture<LoadingBar>(json);
    bar->setPercent(json["percent"].number(100));
    return bar;
}

Ref<Widget> readSlider(const Json& json, Size) {
    Ref<Slider> slider = readPicture<Slider>(json);
    slider->setProgressPicture(json["progress"].text());
    slider->setThumbPicture(json["thumb"].text());
    slider->setPercent(json["percent"].number());
    return slider;
}

Ref<Widget> readScroll(const Json& json, Size parentSize) {
    Ref<ScrollView> view = readPanel<ScrollView>(json, parentSize);
    // readPanel has already fixed the view's size, so it can be the fallback here. An inner panel
    // of that same size leaves nothing to scroll.
    view->setInnerSize(json["inner"].size(view->size()));
    return view;
}

Ref<Widget> readPages(const Json& json, Size parentSize) {
    Ref<PageView> view = readPanel<PageView>(json, parentSize);
    view->setVertical(json["vertical"].flag());
    return view;
}

// One kind of widget. The reader sets only what is special to the kind; readWidget adds the rest.
struct Kind {
    std::string_view type;
    Ref<Widget> (*read)(const Json& json, Size parentSize);
};

constexpr Kind kKinds[] = {{"panel", readBox},     {"image", readImage}, {"button", readButton}, {"text", readLabel},
                           {"field", readField},   {"atlas", readAtlas}, {"bar", readBar},       {"slider", readSlider},
                           {"scroll", readScroll}, {"pages", readPages}};

void readCommon(Widget& widget, const Json& json, Size parentSize) {
    for (const Json& member : json.members())
        if (std::ranges::find(kMembers, member.key()) == std::end(kMembers))
            member.report("is not a member of a widget");
    widget.setName(json["name"].text());
    widget.setTag(static_cast<int>(json["tag"].number(Node::kNoTag)));
    widget.setLocalZ(static_cast<int>(json["z"].number()));
    // The anchor goes before the position, whose default is the parent's point at that same
    // anchor. A root anchored at its centre lands on 240, 400.
    widget.setAnchor(json["anchor"].pair(widget.anchor()));
    widget.setPosition(json["at"].pair(parentSize.at(widget.anchor())));
    const Vec2 scale = json["scale"].pair({1, 1});
    widget.setScale(scale.x, scale.y);
    widget.setRotation(json["rotation"].number());
    widget.setOpacity(static_cast<int>(json["opacity"].number(255)));
    widget.setColor(json["tint"].color(kWhite));
    widget.setVisible(json["visible"].flag(true));
    // Clipping and touch fall back to the widget's own state, so a choice made by its constructor
    // survives, such as the touch that TextField turns on.
    widget.setClipping(json["clip"].flag(widget.isClipping()));
    widget.setTouchEnabled(json["touch"].flag(widget.isTouchEnabled()));
}

Ref<Widget> readWidget(const Json& json, Size parentSize);

void readChildren(Widget& widget, const Json& json) {
    auto* scroll = dynamic_cast<ScrollView*>(&widget);
    auto* pages = dynamic_cast<PageView*>(&widget);
    // Children of a scroll view belong to its inner panel and take their defaults from that
    // panel's size, which readScroll has set by now.
    Widget& parent = scroll ? scroll->content() : widget;
    for (const Json& entry : json["children"].elements()) {
        const Ref<Widget> child = readWidget(entry, parent.size());
        if (pages)
            pages->addPage(child);
        else
            parent.addChild(child);
        // Placed only after joining the parent, since a placement does nothing without one. A
        // sibling named in "beside" is looked up among the children added so far, so it must stand
        // earlier in the list. Without "align" or "margin", "beside" has no effect.
        if (child && (entry["align"] || entry["margin"]))
            child->setPlacement({entry["align"].pair({0, 1}), entry["beside"].text(), entry["margin"].insets()});
    }
}

Ref<Widget> readWidget(const Json& json, Size parentSize) {
    const std::string type = json["type"].text();
    const auto* kind = std::ranges::find(kKinds, type, &Kind::type);
    // The children of an unknown type are not read either, so the whole branch is left out.
    if (kind == std::end(kKinds)) {
        json["type"].report("\"" + type + "\" is unknown");
        return nullptr;
    }
    // The order matters: readCommon takes defaults from the finished widget, and the children need
    // its final size.
    Ref<Widget> widget = kind->read(json, parentSize);
    readCommon(*widget, json, parentSize);
    readChildren(*widget, json);
    return widget;
}

} // namespace

Ref<Widget> loadLayout(const std::string& path) {
    Ref<Widget> root;
    // The callback fills a local variable, so it has to run before read returns. If it does not
    // run, or the root's type is unknown, the result is null.
    Json::read(path, [&](const Json& json) { root = readWidget(json, kLayoutSize); });
    return root;
}

} // namespace vork::ui
