#include "engine/scene/DrawList.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace vork {

void DrawList::visit(const Node& node, const Transform& parentToWorld, int inheritedOpacity) {
    if (node.isVisible())
        node.collect(*this, parentToWorld * node.toParent(), node.opacity() * inheritedOpacity / 255);
}

void DrawList::add(const Node& node, const Transform& toWorld, int opacity) {
    if (opacity > 0)
        items.push_back({&node, toWorld, opacity, openClipSets.back()});
}

void DrawList::pushClip(const Clip& clip) {
    std::vector<Clip> clips = clipSets[openClipSets.back()];
    clips.push_back(clip);
    openClipSets.push_back(clipSets.size());
    clipSets.push_back(std::move(clips));
}

void DrawList::popClip() {
    openClipSets.pop_back();
}

void DrawList::clear() {
    items.clear();
    clipSets.resize(1);
    openClipSets.assign(1, 0);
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
