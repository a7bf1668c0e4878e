/*
 * Emits particles and keeps little more than a seed for each: place, size and turn are worked out
 * anew at every drawing by rolling the same dice in the same order. load takes a recipe from a
 * cache shared by path and schedules updates, update emits and removes particles, and draw replays
 * their flight. The recipe comes only from load, which must succeed before anything can be
 * emitted.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/base/Hash.h"
#include "engine/files/Documents.h"
#include "engine/render/Canvas.h"
#include "engine/render/pictures/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numbers>

namespace vork {

/// The contents of a particle list. Apart from `spread` and `gravity`, a pair is a value and its variance.
struct ParticleRecipe {
    ImageRef picture;
    Blend blend;
    int count;
    float duration, drag;
    // Angle is in degrees, and spin in degrees a second.
    Vec2 life, spread, angle, speed, gravity, startSize, endSize, spin;
    Color startColor, endColor;
};

namespace {

std::map<std::string, std::shared_ptr<const ParticleRecipe>> recipes;

// Reads "5 2" as 5 and 2. After a lone number the second parse starts at the end of the text and
// gives 0, so the value does not vary.
Vec2 readPair(pugi::xml_attribute attribute) {
    char* rest = nullptr;
    const float first = std::strtof(attribute.value(), &rest);
    return {first, std::strtof(rest, nullptr)};
}

std::shared_ptr<const ParticleRecipe> readRecipe(const std::string& path) {
    pugi::xml_document document;
    const pugi::xml_node root = files::readXml(path, "particles", document);
    if (!root)
        return nullptr;
    const auto pair = [&](const char* name) { return readPair(root.attribute(name)); };
    const Color startColor = files::parseColor(root.attribute("startColor").value()).value_or(kWhite);
    const ParticleRecipe recipe{.picture = pictures::get(root.attribute("picture").value()),
                                .blend = root.attribute("additive").as_bool() ? Blend::Additive : Blend::Normal,
                                .count = root.attribute("count").as_int(),
                                .duration = root.attribute("duration").as_float(),
                                .drag = root.attribute("drag").as_float(),
                                .life = pair("life"),
                                .spread = pair("spread"),
                                .angle = pair("angle"),
                                .speed = pair("speed"),
                                .gravity = pair("gravity"),
                                .startSize = pair("startSize"),
                                .endSize = pair(root.attribute("endSize") ? "endSize" : "startSize"),
                                .spin = pair("spin"),
                                .startColor = startColor,
                                .endColor = files::parseColor(root.attribute("endColor").value()).value_or(startColor)};
    if (!recipe.picture || recipe.count <= 0 || recipe.life.x <= 0) {
        files::reportMalformed(path, "a particle list needs a picture, a count and a life");
        return nullptr;
    }
    return std::make_shared<const ParticleRecipe>(recipe);
}

/// The chances of one particle. They are only looks, so they stay clear of the game's own generator.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}

    /// From -1 to 1.
    float roll() {
        // The remainder runs from 0 to 2000, so 500 gives -0.5. The same seed repeats the same
        // rolls, which draw depends on.
        state = hashOf(state);
        return static_cast<float>(state % 2001) / 1000 - 1;
    }
    float vary(Vec2 valueAndVariance) { return valueAndVariance.x + valueAndVariance.y * roll(); }

private:
    std::uint64_t state;
};

Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Where a particle is after `age` seconds, from its birthplace.
Vec2 flight(const ParticleRecipe& recipe, Dice& dice, float age) {
    // Braces evaluate from left to right, which fixes the order of the two rolls.
    const Vec2 start{recipe.spread.x * dice.roll(), recipe.spread.y * dice.roll()};
    const float heading = dice.vary(recipe.angle) * std::numbers::pi_v<float> / 180;
    // Speed decays exponentially, so the way covered has a limit: a speed of 100 with a drag of 2
    // never gets beyond 50. Drag does not slow the pull of gravity.
    const float coasted = recipe.drag > 0 ? (1 - std::exp(-recipe.drag * age)) / recipe.drag : age;
    const float distance = dice.vary(recipe.speed) * coasted;
    return start + Vec2{std::cos(heading), std::sin(heading)} * distance + recipe.gravity * (age * age / 2);
}

} // namespace

Ref<ParticleSystem> ParticleSystem::create(const std::string& path) {
    auto system = make<ParticleSystem>();
    return system->load(path) ? system : nullptr;
}

void ParticleSystem::forgetAll() {
    recipes.clear();
}

bool ParticleSystem::load(const std::string& path) {
    // A failed read leaves null in the cache, so that path is not read again until forgetAll.
    const auto [entry, isNew] = recipes.try_emplace(path);
    if (isNew)
        entry->second = readRecipe(path);
    recipe = entry->second;
    if (!recipe)
        return false;
    emitSeconds = recipe->duration;
    // Spreads the count over the duration, or over one mean life when endless: 50 particles of 2
    // seconds come at 25 a second, which keeps about 50 alive. The floor of 0.001 turns a duration
    // of 0 into a single burst.
    rate = static_cast<float>(recipe->count) / (emitSeconds < 0 ? particleLife() : std::max(emitSeconds, 0.001f));
    scheduleUpdate();
    return true;
}

int ParticleSystem::totalParticles() const {
    return recipe ? recipe->count : 0;
}

float ParticleSystem::particleLife() const {
    return recipe ? recipe->life.x : 0;
}

void ParticleSystem::emit(float seconds) {
    // Fractions carry over between steps: at 25 a second, steps of 0.016 owe 0.4 each, so the
    // first particle comes in the third.
    owed += rate * seconds;
    const Vec2 here = worldPosition();
    for (; owed >= 0.999f && particleCount() < recipe->count; owed -= 1) {
        const auto seed = static_cast<std::uint32_t>(hashOf(++emitted, std::lround(here.x), std::lround(here.y)));
        // The inverted seed gives the life a roll of its own, apart from those that draw takes
        // from the seed. The floor keeps the division by life in draw away from 0.
        particles.push_back({here, time, std::max(Dice(~seed).vary(recipe->life), 0.01f), seed});
    }
    // While the count is reached, the debt must not pile up into a later burst.
    owed = std::min(owed, 1.0f);
}

void ParticleSystem::update(float seconds) {
    // Cuts the last step short: with a duration of 1 and a time of 0.95, a step of 0.1 emits for
    // only 0.05.
    const float remaining = emitSeconds < 0 ? seconds : std::max(emitSeconds, 0.001f) - time;
    if (remaining > 0)
        emit(std::min(remaining, seconds));
    time += seconds;
    std::erase_if(particles, [this](const Particle& particle) { return time - particle.born >= particle.life; });
    if (remaining > 0 || !particles.empty())
        return;
    unscheduleUpdate();
    if (autoRemove)
        removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    for (const Particle& particle : particles) {
        // Rolls follow one another from the seed, those in flight included, so adding or moving
        // one changes the ones after it.
        Dice dice(particle.seed);
        const float age = time - particle.born;
        const float share = age / particle.life;
        const Vec2 place = flight(*recipe, dice, age);
        const float startSize = dice.vary(recipe->startSize);
        const float endSize = dice.vary(recipe->endSize);
        const Size picture = recipe->picture->size();
        // A size is a width: 32 on a picture 64 wide gives a scale of 0.5. A negative size, which
        // would mirror the picture, counts as 0.
        const float scale = std::max(std::lerp(startSize, endSize, share), 0.0f) / picture.width;
        const float turn = dice.vary(recipe->spin) * (age + 1);
        const Color tint = mix(recipe->startColor, recipe->endColor, share);

        // Takes the node's present scale and turn but not its place, which is how particles stay
        // behind when the emitter moves.
        Transform atBirth = toWorld;
        atBirth.tx = particle.birthplace.x;
        atBirth.ty = particle.birthplace.y;
        canvas.draw(*recipe->picture, atBirth * Transform::placing(place, picture.center(), {scale, scale}, turn),
                    Paint::of(tint, tint.a * opacity / 255, recipe->blend));
    }
}

} // namespace vork
