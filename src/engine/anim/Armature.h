#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace vork {

class Image;
struct Movement;
struct Rig;

/// A jointed figure that plays named movements. Its size is the rig's box whatever it is doing, and it starts
/// anchored at the middle of its feet, (0.5, 0).
class Armature : public Node {
public:
    /// Makes the rig in `rigFile` known by its name. Registering again is harmless; a bad file is reported.
    static void registerFiles(const std::string& picture, const std::string& frameList, const std::string& rigFile);
    static void forgetAll();

    /// An unknown name is reported and gives an empty figure.
    explicit Armature(const std::string& rigName);

    /// From its start; whether it loops is the movement's own setting unless given. An unknown one is reported.
    void play(const std::string& movement);
    void play(const std::string& movement, bool loop);
    const std::string& movement() const { return movementName; }

    void update(float seconds) override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;

private:
    /// What a part and its ancestors do to things at rest in the rig's box, and the picture it shows.
    struct PartMotion {
        Transform map;
        float opacity = 1;
        const Image* picture = nullptr;
        bool known = false;
    };
    /// Each part's motion at the current time of the movement playing, worked out once for all the canvases that draw
    /// the figure in a frame: a frame is sketched and then drawn.
    const std::vector<PartMotion>& motions() const;

    std::shared_ptr<const Rig> rig;
    const Movement* playing = nullptr;
    std::string movementName;
    float time = 0;
    bool looping = false;
    mutable std::vector<PartMotion> posed;
    /// The movement and the time that `posed` is for; it holds nothing before the first drawing.
    mutable const Movement* posedMovement = nullptr;
    mutable float posedTime = -1;
};

} // namespace vork
