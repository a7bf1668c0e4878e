#include "engine/anim/Armature.h"

#include "engine/anim/Rig.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/Pictures.h"

#include <algorithm>
#include <set>

namespace vork {
namespace {

std::set<std::string> registeredFiles;
std::map<std::string, std::shared_ptr<const Rig>> rigs;

/// What a part and its ancestors do to things at rest in the rig's box.
struct Motion {
    Transform map;
    float opacity = 1;
};

Motion motionOf(const Rig& rig, const std::vector<Pose>& poses, int index) {
    if (index == Rig::kNoParent)
        return {};
    const Rig::Part& part = rig.parts[index];
    const Pose& pose = poses[index];
    const Motion outer = motionOf(rig, poses, part.parent);
    return {outer.map * Transform::placing(part.joint + pose.offset, part.joint, pose.scale, pose.rotation),
            outer.opacity * std::clamp(pose.opacity, 0.0f, 1.0f)};
}

} // namespace

void Armature::registerFiles(const std::string& picture, const std::string& frameList, const std::string& rigFile) {
    if (!registeredFiles.insert(rigFile).second || !files::require(picture) || !pictures::addFrameList(frameList))
        return;
    if (const std::shared_ptr<const Rig> rig = Rig::read(rigFile))
        rigs[rig->name] = rig;
}

void Armature::forgetAll() {
    registeredFiles.clear();
    rigs.clear();
}

Armature::Armature(const std::string& rigName) {
    setAnchor({0.5f, 0});
    const auto found = rigs.find(rigName);
    if (found == rigs.end()) {
        log::problem("missing armature \"" + rigName + "\"");
        return;
    }
    rig = found->second;
    setSize(rig->size);
}

void Armature::play(const std::string& movement) {
    if (!rig)
        return;
    const auto found = rig->movements.find(movement);
    if (found == rig->movements.end()) {
        log::problem("armature \"" + rig->name + "\" has no movement \"" + movement + "\"");
        return;
    }
    playing = &found->second;
    movementName = found->first;
    looping = playing->loops;
    time = 0;
    scheduleUpdate();
}

void Armature::play(const std::string& movement, bool loop) {
    play(movement);
    looping = loop;
}

void Armature::update(float seconds) {
    time += seconds;
    if (time < playing->duration)
        return;
    if (looping && playing->duration > 0)
        time = std::fmod(time, playing->duration);
    else if (!playing->next.empty())
        play(playing->next);
    else
        unscheduleUpdate();
}

void Armature::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    if (!rig)
        return;
    const int count = static_cast<int>(rig->parts.size());
    std::vector<Pose> poses;
    poses.reserve(count);
    for (int index = 0; index < count; ++index)
        poses.push_back(rig->poseOf(index, playing, time));

    for (int index = 0; index < count; ++index) {
        const Rig::Part& part = rig->parts[index];
        const Image* picture = poses[index].picture ? poses[index].picture : part.picture.get();
        if (!picture)
            continue;
        const Motion motion = motionOf(*rig, poses, index);
        const Transform atRest = Transform::translation(part.joint - picture->size().at(part.pivot));
        const int alpha = static_cast<int>(static_cast<float>(opacity) * motion.opacity);
        canvas.draw(*picture, toWorld * motion.map * atRest, Paint::of(color(), alpha, part.blend));
    }
}

} // namespace vork
