// The host's callbacks with any arguments, at any moment from the loading screen to the middle of a level.

#include "Fuzzing.h"
#include "data/UserKeys.h"
#include "drive/Escape.h"
#include "drive/Monkey.h"
#include "drive/PreparedSave.h"
#include "host/JniDataManager.h"

using namespace vork;

namespace {

/// Mostly a number in or near the range that means something.
int takeCode(fuzz::Bytes& bytes, int low, int high) {
    // About one code in eight is any int at all; the others reach one past each end, so 0 to 1
    // gives -1 to 2. Used-up input takes the first branch and gives the lowest int.
    return bytes.takeInRange(0, 7) == 0 ? bytes.take<int>() : bytes.takeInRange(low - 1, high + 1);
}

int takeKey(fuzz::Bytes& bytes) {
    // The first and last entries give the bounds, so the table must keep its lowest key first and
    // its highest last.
    return takeCode(bytes, static_cast<int>(userKeys().front().key), static_cast<int>(userKeys().back().key));
}

void callBack(fuzz::Bytes& bytes) {
    switch (bytes.takeInRange(0, 9)) {
    case 0: JniDataManager::queryUserInfo(takeKey(bytes)); break;
    case 1: JniDataManager::updateGameStep(fuzz::takeValue(bytes)); break;
    case 2: JniDataManager::updateSouceStatus(takeCode(bytes, 0, 1)); break;
    case 3: JniDataManager::reportPayMode(takeCode(bytes, 0, 3)); break;
    case 4: JniDataManager::updateLimitShopData(fuzz::takeValue(bytes), "", "", ""); break;
    case 5: JniDataManager::getUserData(takeKey(bytes)); break;
    default: {
        // Taken one by one into locals, because the order in which a call's arguments are
        // evaluated is unspecified, and the same input must make the same call.
        const int key = takeKey(bytes);
        const int op = takeCode(bytes, 1, 3);
        JniDataManager::updateUserInfo(key, op, fuzz::takeValue(bytes));
    }
    }
}

} // namespace

void fuzz::callbacks(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const auto options = fuzz::takeOptions(bytes);
    fuzz::playOn(drive::playerAt(bytes.takeInRange(1, 81)), options, [&bytes](drive::Harness& game) {
        const auto callBackAWhile = [&](const std::function<void()>& between) {
            for (int round = 0; round < 6; ++round) {
                // The count is drawn afresh each round. Once the input is used up it is 0, so the
                // game runs on without further calls.
                for (int calls = bytes.takeInRange(0, 15); calls > 0; --calls)
                    callBack(bytes);
                between();
            }
        };
        callBackAWhile([&] { game.step(5); });
        callBackAWhile([&] { drive::monkey(game, 3); });
        drive::escape(game);
        callBackAWhile([&] { drive::monkey(game, 3); });
    });
}
