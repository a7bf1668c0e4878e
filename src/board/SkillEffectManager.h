#pragma once

#include "board/pieces/GBaseSprite.h"
#include "engine/base/Singleton.h"

namespace vork {

/// The spinning marks under the pieces that the chain's skills will clear.
class SkillEffectManager : public Singleton<SkillEffectManager> {
public:
    Ref<Node> createLayer();
    void clear() { layer = nullptr; }

    void addOreEffect(const PieceList& pieces);
    void removeOreEffect();

private:
    Ref<Node> layer;
};

} // namespace vork
