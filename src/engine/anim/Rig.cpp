/*
 * Reads a figure's parts and movements from a rig file and works out how far a part is from rest
 * at a given time. The parts have to be read first, because movements refer to them by index: each
 * movement has one track per part, in the same order, left empty when the file gives no keys.
 * poseOf relies on that, so it takes only movements of its own rig.
 */
#include "engine/anim/Rig.h"

#include "engine/files/Documents.h"
#include "engine/render/pictures/Pictures.h"

#include <algorithm>

namespace vork {
namespace {

using files::Json;

int partNamed(const Rig& rig, const std::string& name, const Json& where) {
    const auto found = std::ranges::find(rig.parts, name, &Rig::Part::name);
    if (found != rig.parts.end())
        return static_cast<int>(found - rig.parts.begin());
    where.report("names the unknown part \"" + name + "\"");
    return Rig::kNoParent;
}

// Counts a part as its own ancestor. The walk up ends because readParts never lets a loop form.
bool descendsFrom(const Rig& rig, int part, int ancestor) {
    return part != Rig::kNoParent && (part == ancestor || descendsFrom(rig, rig.parts[part].parent, ancestor));
}

void readParts(Rig& rig, const std::vector<Json>& entries) {
    for (const Json& json : entries)
        rig.parts.push_back({.name = json["name"].text(),
                             .picture = pictures::get(json["frame"].text()),
                             .joint = json["at"].pair(),
                             .pivot = json["pivot"].pair(kAnchorCenter),
                             .opacity = json["opacity"].number(1),
                             .blend = json["additive"].flag() ? Blend::Additive : Blend::Normal});
    // A second pass, as a parent may be listed after its child.
    for (int part = 0; part < std::ssize(entries); ++part) {
        const Json name = entries[part]["parent"];
        const int parent = name ? partNamed(rig, name.text(), name) : Rig::kNoParent;
        // If A already has the parent B, giving B the parent A meets B on the way up from A, so
        // this is reported and B stays without a parent.
        if (descendsFrom(rig, parent, part))
            name.report("makes a part its own ancestor");
        else
            rig.parts[part].parent = parent;
    }
}

PoseKey readKey(const Json& json, const Rig::Part& part) {
    const ImageRef picture = pictures::get(json["frame"].text());
    const Pose pose{{json["x"].number(), json["y"].number()},
                    {json["scaleX"].number(1), json["scaleY"].number(1)},
                    json["rotation"].number(),
                    json["opacity"].number(part.opacity),
                    picture.get()};
    // The picture goes along beside the pose, whose bare pointer does not keep it alive.
    return {json["t"].number(), pose, picture, json["linear"].flag()};
}

Movement readMovement(const Rig& rig, const Json& json) {
    Movement movement{json["duration"].number(), json["loop"].flag(), json["next"].text()};
    movement.tracks.resize(rig.parts.size());
    for (const Json& track : json["tracks"].members()) {
        const int part = partNamed(rig, std::string(track.key()), track);
        if (part == Rig::kNoParent)
            continue;
        for (const Json& key : track.elements())
            movement.tracks[part].push_back(readKey(key, rig.parts[part]));
        // Stable, so two keys at one time keep the file's order: the first ends the approach and
        // the second starts what follows, which makes a jump.
        std::ranges::stable_sort(movement.tracks[part], {}, &PoseKey::time);
    }
    return movement;
}

Pose between(const Pose& from, const Pose& to, float share) {
    // The earlier key's picture stays until the next key is reached. Rotation takes no shortcut:
    // halfway from 350 to 10 is 180.
    return {from.offset + (to.offset - from.offset) * share, from.scale + (to.scale - from.scale) * share,
            std::lerp(from.rotation, to.rotation, share), std::lerp(from.opacity, to.opacity, share), from.picture};
}

} // namespace

std::shared_ptr<const Rig> Rig::read(const std::string& path) {
    auto rig = std::make_shared<Rig>();
    const bool readable = Json::read(path, [&](const Json& json) {
        rig->name = json["name"].text();
        rig->size = json["size"].size();
        readParts(*rig, json["parts"].elements());
        for (const Json& movement : json["movements"].members())
            rig->movements[std::string(movement.key())] = readMovement(*rig, movement);
    });
    return readable ? rig : nullptr;
}

Pose Rig::poseOf(int part, const Movement* movement, float time) const {
    if (!movement || movement->tracks[part].empty())
        return {.opacity = parts[part].opacity};
    const std::vector<PoseKey>& keys = movement->tracks[part];
    const auto next = std::ranges::upper_bound(keys, time, {}, &PoseKey::time);
    if (next == keys.begin())
        return keys.front().pose;
    const PoseKey& last = *std::prev(next);
    if (next == keys.end())
        return last.pose;
    // The next key is strictly later than the time and the last one is not, so the divisor is
    // above 0.
    const float share = (time - last.time) / (next->time - last.time);
    // Slow at both ends unless the earlier key is linear: a share of 0.25 becomes 0.15625.
    return between(last.pose, next->pose, last.linear ? share : share * share * (3 - 2 * share));
}

} // namespace vork
