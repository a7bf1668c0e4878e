#pragma once

#include "engine/render/Image.h"

#include <map>
#include <vector>

namespace vork {

/// How far a part is from rest.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    /// Shown in place of the part's own picture.
    const Image* picture = nullptr;
};

struct PoseKey {
    float time;
    Pose pose;
    ImageRef picture;
    bool linear;
};

struct Movement {
    float duration = 0;
    bool loops = false;
    std::string next;
    /// The keys of each part, in the order of the rig's parts.
    std::vector<std::vector<PoseKey>> tracks;
};

/// The parts of a figure and its movements, as read from a rig file.
struct Rig {
    static constexpr int kNoParent = -1;

    struct Part {
        std::string name;
        ImageRef picture;
        Vec2 joint;
        Vec2 pivot;
        int parent = kNoParent;
        float opacity = 1;
        Blend blend = Blend::Normal;
    };

    /// Null, and reported, when the file is missing or malformed.
    static std::shared_ptr<const Rig> read(const std::string& path);

    /// The pose of a part at a time of a movement, or at rest without one.
    Pose poseOf(int part, const Movement* movement, float time) const;

    std::string name;
    Size size;
    std::vector<Part> parts;
    std::map<std::string, Movement> movements;
};

} // namespace vork
