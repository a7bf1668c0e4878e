#pragma once

#include <functional>
#include <string_view>

/// The game runs on one thread, the one that starts it and steps it. What a host asks from another thread waits for
/// the next step there.
namespace vork::jni {

/// Makes the calling thread the game's.
void adoptGameThread();

/// Whether the calling thread may run the game: it is the game's, or the game has not started.
bool isGameThread();

/// Runs the work at once on the game's thread, and from any other at the start of the next step.
void onGameThread(std::function<void()> work);

/// What other threads asked for, in the order they asked. Called on the game's thread.
void runQueued();

/// Writes to the platform's log that the entry was refused, as it was called from another thread.
void refuseOffThread(std::string_view entry);

} // namespace vork::jni
