#pragma once

#include "shell/SessionTypes.h"

#include <string>

/// What the host and the analytics service are told when an attempt at the session's current level ends.
namespace vork {

/// How an attempt ended, as the summary's "rest" says it. A loss for any other reason sends the reason's own number.
enum class LevelEnding { Won = 0, OfferRefused = 1, GaveUp = 2, NoChains = 3 };

LevelEnding endingOf(FailReason reason);

/// Sends the level's summary. It must come before anything clears what the level collected.
void submitSummaryInfo(LevelEnding ending);

/// Reports how the player's very first attempt at level 1 or level 7 ended; nothing after that, or for other levels.
void reportFirstAttempt(const std::string& outcome);

} // namespace vork
