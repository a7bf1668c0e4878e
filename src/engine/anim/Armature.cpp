/*
 * Draws jointed figures from shared, read-only rigs. A figure keeps little more than its movement
 * and the time in it: play sets both and asks for updates, update moves the time on, and draw
 * works the poses out from them. registerFiles has to run before a figure is made, since the
 * constructor looks the rig up by name. A figure holds on to its rig, so forgetAll does not
 * disturb those already made.
 */
#include "engine/anim/Armature.h"

#include "engine/anim/Rig.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/pictures/Pictures.h"

#include <algorithm>
#include <set>

namespace vork {
namespace {

std::set<std::string> registeredFiles;
std::map<std::string, std::shared_ptr<const Rig>> rigs;

} // namespace

void Armature::registerFiles(const std::string& picture, const std::string& frameList, const std::string& rigFile) {
    // The name goes into the set before anything is read, so a file that fails is not tried again
    // until forgetAll.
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
    // Points into the rig's own map, which this figure keeps alive and which stays unchanged after
    // reading.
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
    // The remainder carries over: a loop of 1 second that reaches 1.05 goes on from 0.05. A
    // duration of 0 has to stay out of fmod, which would give NaN.
    if (looping && playing->duration > 0)
        time = std::fmod(time, playing->duration);
    else if (!playing->next.empty())
        play(playing->next);
    else
        unscheduleUpdate();
}

const std::vector<Armature::PartMotion>& Armature::motions() const {
    if (!posed.empty() && posedMovement == playing && posedTime == time)
        return posed;
    // Clears every known flag, and sets the full size now because the recursion below holds
    // references to elements while it fills others.
    posed.assign(rig->parts.size(), {});
    // A part may come before its parent: each is worked out once, its ancestors first.
    const auto motionOf = [this](const auto& self, int index) -> const PartMotion& {
        PartMotion& motion = posed[index];
        if (motion.known)
            return motion;
        static const PartMotion kAtRest;
        const Rig::Part& part = rig->parts[index];
        const PartMotion& outer = part.parent == Rig::kNoParent ? kAtRest : self(self, part.parent);
        const Pose pose = rig->poseOf(index, playing, time);
        // The pose turns and scales the part about its joint. The ancestors' map goes on the left,
        // so their movement carries the part along.
        motion = {outer.map * Transform::placing(part.joint + pose.offset, part.joint, pose.scale, pose.rotation),
                  outer.opacity * std::clamp(pose.opacity, 0.0f, 1.0f),
                  pose.picture ? pose.picture : part.picture.get(), true};
        return motion;
    };
    for (int index = 0; index < std::ssize(posed); ++index)
        motionOf(motionOf, index);
    posedMovement = playing;
    posedTime = time;
    return posed;
}

void Armature::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    if (!rig)
        return;
    const std::vector<PartMotion>& parts = motions();
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const PartMotion& motion = parts[index];
        if (!motion.picture)
            continue;
        const Rig::Part& part = rig->parts[index];
        // Lays the picture's pivot on the joint; the part's motion and then the world map apply
        // after that.
        const Transform atRest = Transform::translation(part.joint - motion.picture->size().at(part.pivot));
        const int alpha = static_cast<int>(static_cast<float>(opacity) * motion.opacity);
        canvas.draw(*motion.picture, toWorld * motion.map * atRest, Paint::of(color(), alpha, part.blend));
    }
}

} // namespace vork
