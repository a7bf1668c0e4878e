#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace vork {

/// The glowing links between the pieces of the chain being drawn.
class LineManager : public Singleton<LineManager> {
public:
    Ref<Node> createLayer();
    void clear() { layer = nullptr; }

    /// `tag` is the place in the chain of the piece that the link leads to.
    void addLine(Vec2 from, Vec2 to, int tag, bool overTipMask);
    void removeLine(int tag);
    void clearLine();

private:
    Ref<Node> layer;
};

} // namespace vork
