#pragma once

#include "engine/render/Canvas.h"

namespace vork {

/// The visible nodes of a frame, gathered in tree order and drawn in the order of their global z.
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
    /// Empties the list, which keeps its room.
    void clear();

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
};

} // namespace vork
