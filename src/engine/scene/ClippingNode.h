#pragma once

#include "engine/scene/Node.h"

namespace vork {

/// Shows its children only where a stencil (any tree of nodes, in this node's coordinates) is drawn or, inverted,
/// only where it is not. Hidden parts of the stencil count for nothing. Touches are not affected.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr);

    Node* stencil() const { return stencilNode; }
    /// The stencil runs its actions like a child, but is not drawn.
    void setStencil(Node* stencil);
    void setInverted(bool invert) { inverted = invert; }
    /// A stencil pixel counts when its alpha (0 to 1) is above this. At 1, the default, whole rectangles count.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }

protected:
    void collect(DrawList& list, const Transform& toWorld, int opacity) const override;

private:
    Ref<Node> stencilNode;
    float alphaThreshold = 1;
    bool inverted = false;
};

} // namespace vork
