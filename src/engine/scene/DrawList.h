#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/PixelMath.h"

namespace vork {

/// The visible nodes of a frame, gathered in tree order and drawn in the order of their global z. A node that says
/// where its drawing lies is left out when that lies wholly off the screen or outside the clips in force: most of a
/// long list or map does, and would otherwise be turned down picture by picture on every canvas.
class DrawList {
public:
    /// Gathers a node and everything below it.
    void visit(const Node& node, const Transform& parentToWorld, int inheritedOpacity = 255);
    /// Gathers the node's own content.
    void add(const Node& node, const Transform& toWorld, int opacity);

    /// What is gathered until the matching `popClip` shows only within the clip.
    void pushClip(const Clip& clip);
    void popClip();

    void drawOn(Canvas& canvas);
    /// Empties the list, which keeps its room, to gather what shows within `shown`, a rectangle of the world.
    void clear(const Rect& shown);

private:
    struct Item {
        const Node* node;
        Transform toWorld;
        int opacity;
        std::size_t clipSet;
    };

    std::vector<Item> items;
    std::vector<std::vector<Clip>> clipSets{{}};
    std::vector<std::size_t> openClipSets{0};
    /// Where drawing can show under each open set of clips, at most.
    std::vector<Rect> reaches{{-kFarAway, -kFarAway, 2 * kFarAway, 2 * kFarAway}};
};

} // namespace vork
