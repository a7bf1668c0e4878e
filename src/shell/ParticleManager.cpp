/*
 * Loads particle effects and hangs them on a parent, either as bursts that remove themselves after
 * a second or as lasting effects that stay. Without a parent or a loadable file nothing is added.
 */
#include "shell/ParticleManager.h"

namespace vork {
namespace {

constexpr int kBurstZ = 102;
constexpr float kBurstSeconds = 1;

void addBurst(Node* parent, const std::string& path, Vec2 position) {
    const Ref<BaseParticle> burst = parent ? BaseParticle::createParticle(path) : nullptr;
    if (!burst)
        return;
    burst->setPosition(position);
    parent->addChild(burst, kBurstZ);
}

ParticleSystem* addLasting(Node* parent, const std::string& path, Vec2 position) {
    const Ref<ParticleSystem> effect = parent ? ParticleSystem::create(path) : nullptr;
    if (effect) {
        effect->setPosition(position);
        parent->addChild(effect);
    }
    // The parent's reference keeps the effect alive once the local one ends, so the plain pointer
    // holds while the effect remains a child.
    return effect;
}

} // namespace

Ref<BaseParticle> BaseParticle::createParticle(const std::string& path) {
    Ref<BaseParticle> burst = make<BaseParticle>();
    if (!burst->load(path))
        return nullptr;
    // The timer is the burst's own, so a plain pointer will do; a `Ref` here would have the burst
    // holding itself.
    burst->scheduleOnce("expire", kBurstSeconds, [self = burst.get()] { self->udpate(); });
    return burst;
}

void BaseParticle::udpate() {
    removeFromParent();
}

// The last parameter has no effect: the burst lasts one second whatever is passed. A point of
// (100, 100) puts it at (65, 70).
void ParticleManager::exeCustomParticle(Node* parent, const std::string& path, Vec2 point, float) {
    addBurst(parent, path, point + Vec2{-35, -30});
}

void ParticleManager::exeCustomParticleV2(Node* parent, const std::string& path, Vec2 point, float) {
    addBurst(parent, path, point + Vec2{-35, 15});
}

void ParticleManager::exeCusParticle(Node* parent, const std::string& path, Vec2 point) {
    addLasting(parent, path, point);
}

void ParticleManager::exeSelfParticle(Node* parent, const std::string& path, Vec2 point, float) {
    addLasting(parent, path, point + Vec2{8, 25});
}

void ParticleManager::exeParticle(Node* parent, const std::string& path, Vec2 point, Size size, int) {
    ParticleSystem* effect = addLasting(parent, path, point + size.center());
    if (!effect)
        return;
    effect->setDuration(ParticleSystem::kEndless);
    // Emits the system's full count once per particle lifetime: 100 particles that live 2 seconds
    // give 50 a second.
    effect->setEmissionRate(static_cast<float>(effect->totalParticles()) / effect->particleLife());
    effect->setAnchor(kAnchorCenter);
}

} // namespace vork
