// A save in which any values are wrong, and what the game then does with them.

#include "Fuzzing.h"
#include "data/UserKeys.h"
#include "drive/Escape.h"
#include "drive/Monkey.h"
#include "drive/PreparedSave.h"

using namespace vork;

void fuzz::saves(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const auto options = fuzz::takeOptions(bytes);
    StringMap saved = drive::playerAt(bytes.takeInRange(1, 81));
    while (bytes.remaining() > 0) {
        const UserKey& key = userKeys()[bytes.takeInRange<std::size_t>(0, userKeys().size() - 1)];
        saved[key.storageKey] = fuzz::takeValue(bytes);
    }

    fuzz::playOn(saved, options, [](drive::Harness& game) {
        game.waitForHall();
        drive::monkey(game, 25);
        drive::escape(game);
        drive::monkey(game, 25);
    });
}
