/*
 * Builds curves that turn a share of time, 0 to 1, into a share of the way covered, starting at 0
 * and ending at 1 for a rate above zero.
 */
#include "engine/action/Action.h"

namespace vork::ease {
namespace {

float drawBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 before it rises: at 0.5 it gives about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever smaller rebounds, each an arc of one parabola.
float bounce(float t) {
    struct Arc {
        float end, middle, peak;
    };
    // Neighbouring arcs meet at 1: at x = 1 the second gives 0.25 + 0.75.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    for (const Arc& arc : kArcs)
        if (x < arc.end)
            return (x - arc.middle) * (x - arc.middle) + arc.peak;
    return 1;
}

} // namespace

Easing in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate) {
    return in(1 / rate);
}

Easing inOut(float rate) {
    return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

Easing backIn() {
    return drawBack;
}

Easing backOut() {
    return [](float t) { return 1 - drawBack(1 - t); };
}

Easing bounceOut() {
    return bounce;
}

} // namespace vork::ease
