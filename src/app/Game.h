#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vork {
class Host;
} // namespace vork

/// The game as a host program sees it. The host sets the asset root and the director's frame size, starts the game,
/// and then steps and draws the director and feeds it touches.
namespace vork::game {

/// Opens the loading screen and starts the one-second tick. The host must outlive the game. With a seed, every random
/// draw follows from it; without one, from the clock.
void start(Host& host, std::optional<std::uint32_t> seed = std::nullopt);

/// The picture files of the loading screen, the first that `start` opens: a host may have them decoded while it opens
/// its window.
std::vector<std::string> firstPictures();

/// Stops the frames and, once the player's data is loaded, saves it.
void enterBackground();
void enterForeground();

/// Forgets everything, so that the game can start again. It saves nothing: go to the background first.
void shutDown();

} // namespace vork::game
