#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace vork {

struct ParticleRecipe;

/// An emitter described by a particle list. Particles stay where they were born, so an emitter on a moving sprite
/// leaves a trail.
class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    /// Null, and reported, when the list is missing or malformed.
    static Ref<ParticleSystem> create(const std::string& path);
    static void forgetAll();

    /// Starts emitting. False, and reported, when the list is missing or malformed.
    bool load(const std::string& path);

    /// How long it emits for.
    float duration() const { return emitSeconds; }
    void setDuration(float seconds) { emitSeconds = seconds; }
    /// Particles a second.
    float emissionRate() const { return rate; }
    void setEmissionRate(float perSecond) { rate = perSecond; }
    int totalParticles() const;
    float particleLife() const;
    /// Removes the node when its last particle has died.
    void setAutoRemove(bool remove) { autoRemove = remove; }
    int particleCount() const { return static_cast<int>(particles.size()); }

    void update(float seconds) override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;

private:
    /// Everything else about a particle follows from its seed and its age.
    struct Particle {
        Vec2 birthplace;
        float born;
        float life;
        std::uint32_t seed;
    };

    void emit(float seconds);

    std::shared_ptr<const ParticleRecipe> recipe;
    std::vector<Particle> particles;
    float time = 0;
    float emitSeconds = 0;
    float rate = 0;
    float owed = 0;
    std::uint32_t emitted = 0;
    bool autoRemove = false;
};

} // namespace vork
