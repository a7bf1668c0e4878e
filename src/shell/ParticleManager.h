#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Singleton.h"

namespace vork {

/// A burst that removes itself after one second in the running scene.
class BaseParticle : public ParticleSystem {
public:
    /// Null when the list cannot be loaded.
    static Ref<BaseParticle> createParticle(const std::string& path);

    /// A burst has had its second: it leaves its parent.
    void udpate();
};

/// Places particle effects on a parent, at a point in its coordinates. A null parent or a bad list adds nothing.
class ParticleManager : public Singleton<ParticleManager> {
public:
    /// A `BaseParticle` at z 102, 35 to the left of the point and 30 below it.
    void exeCustomParticle(Node* parent, const std::string& path, Vec2 point, float unused = 0);
    /// A `BaseParticle` at z 102, 35 to the left of the point and 15 above it.
    void exeCustomParticleV2(Node* parent, const std::string& path, Vec2 point, float unused = 0);
    /// An effect that stays on its parent, at the point.
    void exeCusParticle(Node* parent, const std::string& path, Vec2 point);
    /// The same, 8 to the right of the point and 25 above it.
    void exeSelfParticle(Node* parent, const std::string& path, Vec2 point, float unused = 0);
    /// An endless effect in the middle of the box that has its lower left corner at the point.
    void exeParticle(Node* parent, const std::string& path, Vec2 point, Size size, int unused = 0);
};

} // namespace vork
