#include "engine/scene/DrawList.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace vork {

namespace {

/// Whether a shown node at or below `node` comes after the others in the order of global z beyond `z`.
bool raisedAbove(const Node& node, float z) {
    // Most often none is raised at all.
    if (z >= 0 && Node::raisedCount() == 0)
        return false;
    if (!node.isVisible())
        return false;
    if (node.globalZ() > z)
        return true;
    return std::ranges::any_of(node.children(), [z](const Ref<Node>& child) { return raisedAbove(*child, z); });
}

} // namespace

void DrawList::visit(const Node& node, const Transform& parentToWorld, int inheritedOpacity) {
    if (!node.isVisible())
        return;
    if (passingOver) {
        if (&node == passingOver) {
            passingOver = nullptr;
        } else if (!passingOver->isWithin(&node)) {
            // Beneath the cover: drawn before it, unless raised above it.
            raisedOver = raisedOver || raisedAbove(node, passingOver->globalZ());
            return;
        }
    }
    node.collect(*this, parentToWorld * node.toParent(), node.opacity() * inheritedOpacity / 255);
}

void DrawList::gather(const Node& root, const Rect& shown) {
    clear(shown);
    passingOver = cover.get();
    fromCover = passingOver != nullptr;
    raisedOver = false;
    visit(root, {});
    if (fromCover && (passingOver || raisedOver)) {
        cover = nullptr;
        passingOver = nullptr;
        fromCover = false;
        clear(shown);
        visit(root, {});
    }
}

namespace {

/// Beyond the clips and the screen, in the world's units: a drawing that falls short of them by less may still touch
/// a pixel at their edge.
constexpr float kNear = 2;

Rect common(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    return {left, bottom, std::max(std::min(a.right(), b.right()) - left, 0.0f),
            std::max(std::min(a.top(), b.top()) - bottom, 0.0f)};
}

Rect grown(const Rect& rect) {
    return {rect.x - kNear, rect.y - kNear, rect.width + 2 * kNear, rect.height + 2 * kNear};
}

} // namespace

void DrawList::add(const Node& node, const Transform& toWorld, int opacity) {
    if (passingOver) {
        // The content of one of the cover's parents, drawn before it.
        raisedOver = raisedOver || node.globalZ() > passingOver->globalZ();
        return;
    }
    if (opacity <= 0)
        return;
    if (const std::optional<Rect> area = node.drawnArea(); area && !toWorld.apply(*area).intersects(reaches.back()))
        return;
    items.push_back({&node, toWorld, opacity, openClipSets.back()});
}

void DrawList::pushClip(const Clip& clip) {
    // The sets of the frame before keep their room, so that gathering the same clips again allocates nothing.
    if (usedClipSets == clipSets.size())
        clipSets.emplace_back();
    const std::vector<Clip>& outer = clipSets[openClipSets.back()];
    std::vector<Clip>& clips = clipSets[usedClipSets];
    clips.assign(outer.begin(), outer.end());
    clips.push_back(clip);
    openClipSets.push_back(usedClipSets++);
    // A stencil's shape is not known here: it leaves out nothing.
    reaches.push_back(clip.stencil ? reaches.back() : common(reaches.back(), grown(clip.box)));
}

void DrawList::popClip() {
    openClipSets.pop_back();
    reaches.pop_back();
}

void DrawList::clear(const Rect& shown) {
    items.clear();
    usedClipSets = 1;
    openClipSets.assign(1, 0);
    reaches.assign(1, grown(shown));
}

void DrawList::drawOn(Canvas& canvas) {
    drawOn(canvas, {});
}

bool DrawList::drawOn(Canvas& canvas, const std::function<bool()>& hidesAll) {
    const Node* const from = fromCover ? cover.get() : nullptr;
    const Node* hiding = nullptr;
    bool sound = !fromCover;
    const auto byGlobalZ = [](const Item& a, const Item& b) { return a.node->globalZ() < b.node->globalZ(); };
    if (!std::ranges::is_sorted(items, byGlobalZ))
        std::ranges::stable_sort(items, byGlobalZ);

    std::size_t clipSet = 0;
    for (const Item& item : items) {
        if (item.clipSet != clipSet) {
            clipSet = item.clipSet;
            canvas.setClips(clipSets[clipSet]);
        }
        item.node->draw(canvas, item.toWorld, item.opacity);
        if (hidesAll && hidesAll()) {
            hiding = item.node;
            sound = sound || item.node == from;
        }
    }
    canvas.setClips({});
    if (hidesAll)
        cover = sound ? hiding : nullptr;
    return sound;
}

} // namespace vork
