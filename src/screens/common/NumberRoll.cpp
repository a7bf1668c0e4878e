/*
 * Schedules a whole count-up in advance: the amount is split into parts, and each timer carries
 * its own finished total.
 */
#include "screens/common/NumberRoll.h"

#include "data/StringMap.h"
#include "lottery/LotteryManager.h"

namespace vork {

void rollNumber(Node& owner, long long start, int amount, const std::function<void(long long)>& show, Callback done) {
    constexpr float kStepSeconds = 0.1f;
    long long total = start;
    float delay = 0;
    // From 100, parts of 5, 5 and 2 would show 105, 110 and 112 after 0.1, 0.2 and 0.3 s.
    for (const int part : LotteryManager::splitTheAward(amount)) {
        total += part;
        delay += kStepSeconds;
        // The purse stops at the largest amount, and so does what it shows.
        owner.runAfter(delay, [show, total = clampToInt(total)] { show(total); });
    }
    // Shares the last step's delay but is queued after it. Without parts the delay is 0.
    owner.runAfter(delay, std::move(done));
}

void rollNumber(ui::Text& counter, int amount) {
    rollNumber(counter, toInt(counter.text()), amount, [&counter](long long total) { counter.setNumber(total); }, {});
}

} // namespace vork
