/*
 * Draws its children clipped by the shape of another node, the stencil, or unclipped when there is
 * none.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/scene/DrawList.h"

namespace vork {

ClippingNode::ClippingNode(Node* stencil) {
    setStencil(stencil);
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencilNode)
        stencilNode->removeFromParent();
    stencilNode = stencil;
    // The stencil is a child too, so `collect` has to skip it, or it would be drawn as content.
    addChild(stencil);
}

void ClippingNode::collect(DrawList& list, const Transform& toWorld, int /*opacity*/) const {
    if (stencilNode)
        list.pushClip({{}, stencilNode, toWorld, alphaThreshold, inverted});
    for (const Ref<Node>& child : children())
        if (child != stencilNode)
            list.visit(*child, toWorld);
    if (stencilNode)
        list.popClip();
}

} // namespace vork
