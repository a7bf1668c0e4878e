#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vork {

/// Pictures that a sprite shows one after another.
struct Animation {
    static constexpr int kForever = -1;

    std::vector<std::string> frames;
    float frameSeconds = 0;
    int loops = 1;
    /// Whether the sprite gets its earlier picture back at the end.
    bool restoresPicture = false;
};

/// Animations shared by name.
namespace animations {
void add(const std::string& name, Animation animation);
/// Null, and reported, when there is none of that name.
std::shared_ptr<Animation> get(const std::string& name);
void reset();
} // namespace animations

} // namespace vork
