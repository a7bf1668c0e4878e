#include "data/GameDataManager.h"
#include "data/Saturating.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CommanUtil.h"
#include "shell/CustomsManager.h"
#include "shell/TimeAway.h"

#include <algorithm>

namespace vork {
namespace {

constexpr int kMinutesPerPoint = 30;
constexpr int kFirstMinute = kMinutesPerPoint - 1;
constexpr int kFirstSecond = 59;
/// A clock that has just been reset on a cold start shows a full minute.
constexpr int kFullMinute = 60;

/// The time to the next point of energy. Each operation returns the points that it earned.
struct EnergyClock {
    int minutes = kFirstMinute;
    int seconds = kFirstSecond;

    /// A counted minute lasts 59 seconds.
    int tick(int elapsed) {
        seconds -= elapsed;
        if (seconds <= 0) {
            seconds = kFirstSecond;
            --minutes;
        }
        if (minutes >= 0)
            return 0;
        minutes = kFirstMinute;
        return 1;
    }

    int catchUp(int away, int missingPoints) {
        if (away < 60)
            return passShortGap(away);
        int points = passMinutes(away / 60, missingPoints);
        if (borrowMinuteFor(away % 60) && minutes < 0) {
            minutes += kMinutesPerPoint;
            ++points;
        }
        seconds = std::min(seconds, kFirstSecond);
        return points;
    }

    /// Pays as the last minute begins, not as it ends.
    int passShortGap(int away) {
        if (!borrowMinuteFor(away) || minutes > 0)
            return 0;
        minutes = kFirstMinute;
        return 1;
    }

    int passMinutes(int passed, int missingPoints) {
        if (passed / kMinutesPerPoint >= missingPoints) {
            minutes = kFirstMinute;
            return missingPoints;
        }
        const int points = (kFirstMinute - minutes + passed) / kMinutesPerPoint;
        minutes -= passed % kMinutesPerPoint;
        if (minutes < 0)
            minutes += kMinutesPerPoint;
        return points;
    }

    /// Takes less than a minute off; true when that began a new minute.
    bool borrowMinuteFor(int passed) {
        seconds -= passed;
        if (seconds > 0)
            return false;
        seconds += 60;
        --minutes;
        return true;
    }
};

void countDown(EnergyClock& clock, int seconds) {
    const int points = clock.tick(seconds);
    if (points == 0)
        return;
    GameDataManager& data = GameDataManager::getInstance();
    data.add(UserDataKey::Power, points);
    AnalyseDataManager::gainVirtualCoin(analytics::reason::kRegained, analytics::currency::kPower, points,
                                        data.number(UserDataKey::Power));
}

void catchUp(EnergyClock& clock, int missingPoints) {
    GameDataManager& data = GameDataManager::getInstance();
    const std::optional<int> away = secondsAway();
    data.setFlag(UserDataKey::ExitGameCheck, true);
    if (!away)
        return;
    // A saved clock outside its dial, which the game never writes, goes on from the nearest time on it.
    clock = {std::clamp(data.number(UserDataKey::TimeFen), 0, kFirstMinute),
             std::clamp(data.number(UserDataKey::TimeMiao), 0, kFullMinute)};
    data.add(UserDataKey::Power, clock.catchUp(*away, missingPoints));
}

} // namespace

void CustomsManager::updateTimeDesc(int seconds) {
    GameDataManager& data = GameDataManager::getInstance();
    const int missingPoints = saturatingSubtract(data.number(UserDataKey::MaxPower), data.number(UserDataKey::Power));
    const int exitCheck = data.number(UserDataKey::ExitGameCheck);
    const bool returned = flag(TempDataType::BackFromBackground);
    // After a cold start the host may forbid catching up, because it does not trust the clock.
    const bool held = !returned && exitCheck == 0 && data.number(UserDataKey::SysTimePowerCheck) == 0;

    EnergyClock clock{number(TempDataType::EnergyMinutes), number(TempDataType::EnergySeconds)};
    if (missingPoints <= 0) {
        // Time away at full energy earns nothing, and must not be paid out once some is spent.
        clock = {};
        if (flag(TempDataType::DataLoaded))
            data.setFlag(UserDataKey::ExitGameCheck, true);
    } else if (!returned && exitCheck == 1) {
        countDown(clock, seconds);
    } else if (!held) {
        catchUp(clock, missingPoints);
    }

    slot(TempDataType::BackFromBackground) = false;
    slot(TempDataType::EnergyCountdownVisible) = missingPoints > 0 && !held;
    slot(TempDataType::EnergyMinutes) = clock.minutes;
    slot(TempDataType::EnergySeconds) = clock.seconds;
}

} // namespace vork
