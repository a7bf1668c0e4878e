#pragma once

#include <functional>
#include <string_view>

/// The game runs on one thread, the one that starts it and steps it. What a host asks from another thread waits for
/// the next step there. Until the game starts, any thread may run it, but only one at a time.
namespace vork::jni {

/// Makes the calling thread the game's, once no other thread is running the game.
void adoptGameThread();

/// Runs the work at once when the calling thread may run the game, and then gives true: it is the game's, or the game
/// has not started, and then the work waits for what other threads run before it. Gives false otherwise.
bool runIfGameThread(const std::function<void()>& work);

/// Runs the work at once where `runIfGameThread` may, and otherwise at the start of the next step on the game's thread.
void onGameThread(std::function<void()> work);

/// What other threads asked for, in the order they asked. Called on the game's thread.
void runQueued();

/// Writes to the platform's log that the entry was refused, as it was called from another thread.
void refuseOffThread(std::string_view entry);

} // namespace vork::jni
