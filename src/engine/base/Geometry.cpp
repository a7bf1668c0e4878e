/*
 * Builds maps that scale, then turn, then shift, and works out their inverses.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace vork {

Transform Transform::placing(Vec2 position, Vec2 pivot, Vec2 scale, float rotation) {
    Transform map = scaling(scale.x, scale.y);
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // At a scale of 1, a rotation of 90 takes (1, 0) to (0, -1).
        map = {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, 0, 0};
    }
    // Finds where scale and turn alone take the pivot, and shifts by what is left to reach the
    // position.
    const Vec2 origin = position - map.apply(pivot);
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Transform Transform::inverse() const {
    if (!isInvertible())
        return {};
    const float k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace vork
