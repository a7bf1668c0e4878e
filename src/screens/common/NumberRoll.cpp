#include "screens/common/NumberRoll.h"

#include "data/StringMap.h"
#include "lottery/LotteryManager.h"

namespace vork {

void rollNumber(ui::Text& counter, int amount) {
    constexpr float kStepSeconds = 0.1f;
    long long total = toInt(counter.text());
    float delay = 0;
    for (const int part : LotteryManager::splitTheAward(amount)) {
        total += part;
        delay += kStepSeconds;
        counter.runAfter(delay, [&counter, total] { counter.setNumber(total); });
    }
}

} // namespace vork
