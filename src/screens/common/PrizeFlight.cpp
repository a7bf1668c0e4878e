/*
 * Adds a sprite to the screen and hands its whole motion to the action manager, with one callback
 * that starts the stars and one that ends the flight.
 */
#include "screens/common/PrizeFlight.h"

#include "engine/scene/Sprite.h"
#include "shell/AcManager.h"
#include "shell/ParticleManager.h"
#include "shell/ResourceNames.h"

namespace vork {

void flyPrize(Node& screen, const PrizeFlight& flight, Vec2 from, Vec2 to, Callback arrived) {
    auto* prize = screen.add<Sprite>(flight.picture);
    prize->setPosition(from);
    prize->setScale(flight.startScale);
    AcManager::getInstance().exeEaseOutFuncInOrOut(
        prize, flight.holdSeconds, flight.flightSeconds, flight.grownScale, flight.arrivalScale, to,
        [prize] {
            ParticleManager::getInstance().exeCustomParticle(prize, res::particle::kBoxStars, {50, 0});
        },
        [prize, arrived = std::move(arrived)] {
            prize->removeFromParent();
            // Called without a check, so the caller has to pass a function. The sprite has been
            // taken off the screen by then.
            arrived();
        });
}

} // namespace vork
