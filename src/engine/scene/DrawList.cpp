#include "engine/scene/DrawList.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace vork {

void DrawList::visit(const Node& node, const Transform& parentToWorld, int inheritedOpacity) {
    if (node.isVisible())
        node.collect(*this, parentToWorld * node.toParent(), node.opacity() * inheritedOpacity / 255);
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
    if (opacity <= 0)
        return;
    if (const std::optional<Rect> area = node.drawnArea(); area && !toWorld.apply(*area).intersects(reaches.back()))
        return;
    items.push_back({&node, toWorld, opacity, openClipSets.back()});
}

void DrawList::pushClip(const Clip& clip) {
    std::vector<Clip> clips = clipSets[openClipSets.back()];
    clips.push_back(clip);
    openClipSets.push_back(clipSets.size());
    clipSets.push_back(std::move(clips));
    // A stencil's shape is not known here: it leaves out nothing.
    reaches.push_back(clip.stencil ? reaches.back() : common(reaches.back(), grown(clip.box)));
}

void DrawList::popClip() {
    openClipSets.pop_back();
    reaches.pop_back();
}

void DrawList::clear(const Rect& shown) {
    items.clear();
    clipSets.resize(1);
    openClipSets.assign(1, 0);
    reaches.assign(1, grown(shown));
}

void DrawList::drawOn(Canvas& canvas) {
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
    }
    canvas.setClips({});
}

} // namespace vork
