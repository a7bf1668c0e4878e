#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/render/PixelMath.h"

#include <functional>

namespace vork {

/// The visible nodes of a frame, gathered in tree order and drawn in the order of their global z. A node that says
/// where its drawing lies is left out when that lies wholly off the screen or outside the clips in force: most of a
/// long list or map does, and would otherwise be turned down picture by picture on every canvas.
///
/// A list kept from frame to frame remembers the last node whose drawing left nothing of the view showing, as a
/// dialog's opaque backdrop over a level does. The next gathering begins at that node: what comes before it in the
/// tree lies hidden beneath it and is neither gathered nor drawn, though its actions and timers run on as ever.
class DrawList {
public:
    /// Empties the list and gathers `root` and everything below it that shows within `shown`, a rectangle of the
    /// world, beginning at the node that hid all beneath it the last time when it may still. Where it no longer can
    /// (it has left the tree or is hidden, or something beneath it is raised above it by its global z), everything is
    /// gathered.
    void gather(const Node& root, const Rect& shown);
    /// Gathers a node and everything below it.
    void visit(const Node& node, const Transform& parentToWorld, int inheritedOpacity = 255);
    /// Gathers the node's own content.
    void add(const Node& node, const Transform& toWorld, int opacity);

    /// What is gathered until the matching `popClip` shows only within the clip.
    void pushClip(const Clip& clip);
    void popClip();

    void drawOn(Canvas& canvas);
    /// Draws as `drawOn` does, asking `hidesAll` after each node whether what the canvas has been given since the last
    /// asking leaves nothing of the view showing; the last node that does is where the next gathering begins. False
    /// when this gathering began at a node that no longer hides all: what it left out may show, and the list must be
    /// gathered and drawn again, as it will be whole.
    bool drawOn(Canvas& canvas, const std::function<bool()>& hidesAll);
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
    /// The sets of clips that the gathered nodes show within, the first of them none; those from `usedClipSets` on
    /// are room left from earlier frames.
    std::vector<std::vector<Clip>> clipSets{{}};
    std::size_t usedClipSets = 1;
    std::vector<std::size_t> openClipSets{0};
    /// Where drawing can show under each open set of clips, at most.
    std::vector<Rect> reaches{{-kFarAway, -kFarAway, 2 * kFarAway, 2 * kFarAway}};

    /// The node that hid all beneath it when the list was last drawn, if any.
    Weak<const Node> cover;
    /// While gathering: the cover, until it is reached, and whether what was passed over holds a node raised above it.
    const Node* passingOver = nullptr;
    bool raisedOver = false;
    /// Whether this gathering began at the cover.
    bool fromCover = false;
};

} // namespace vork
