/*
 * Shared helpers for random numbers, board positions, host time and screenshots. Cell sizes come
 * from `GameConfig`, so positions follow the current screen setup. The time functions start from a
 * text supplied by the host and convert it through `toTimestamp`, so they follow the host's clock
 * rather than reading the system's directly.
 */
#include "shell/CommanUtil.h"

#include "data/StringMap.h"
#include "engine/base/Log.h"
#include "engine/render/frame/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "host/JniDataManager.h"
#include "shell/GameConfig.h"
#include "shell/Random.h"

#include <ctime>

namespace vork {
namespace {

constexpr std::size_t kShortestTimeText = 6;
constexpr std::size_t kSecondsDigits = 10;

Vec2 cellsAway(Vec2 point, float cellsX, float cellsY) {
    const GameConfig& config = GameConfig::getInstance();
    return point + Vec2{cellsX * config.getSPWdith(), cellsY * config.getSPHeight()};
}

} // namespace

int CommanUtil::getRandom(int low, int high) {
    if (high < low)
        return low;
    // For 3 to 5 the span is 3, the remainder 0 to 2 and the result 3 to 5. The span is computed
    // in 64 bits because `high - low + 1` can overflow an int. Equal bounds still draw a number.
    return static_cast<int>(low + Random::getInstance().next() % (std::int64_t{high} - low + 1));
}

// A tolerance for positions, not an equivalence: 0 matches 5 and 5 matches 10, but 0 does not
// match 10. A difference of exactly 6 is already too much.
bool CommanUtil::isEqual(float a, float b) {
    return std::abs(a - b) < 6;
}

int CommanUtil::getAbs(int a, int b) {
    return std::abs(a - b);
}

float CommanUtil::getDistanceByPoint(Vec2 p, Vec2 q) {
    return (p - q).length();
}

Vec2 CommanUtil::getPosByRelative(Vec2 point, int cellsX, int cellsY) {
    return cellsAway(point, static_cast<float>(cellsX), static_cast<float>(cellsY));
}

// Converting before the division keeps odd halves: 3 halves are 1.5 cells, where integer division
// would give 1.
Vec2 CommanUtil::getBlockPosByRelative(Vec2 point, int halvesX, int halvesY) {
    return cellsAway(point, static_cast<float>(halvesX) / 2, static_cast<float>(halvesY) / 2);
}

float CommanUtil::getPositionXX(float x) {
    return x + GameConfig::getInstance().getSPWdith() / 2;
}

float CommanUtil::getPositionYY(float y) {
    return y + GameConfig::getInstance().getSPHeight() / 2;
}

bool CommanUtil::checkStrContain(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void CommanUtil::setTTFShade(ui::Text* text) {
    if (text)
        text->setShadow({0, 0, 0, 200}, {2, -2});
}

Value CommanUtil::getSystemDate(int kind) {
    return JniDataManager::getInstance().getSystemNowDate(kind);
}

// A nonzero flag asks for kind 0, zero for kind 1.
std::string CommanUtil::currentTimeText() {
    return getSystemDate(JniDataManager::getInstance().queryAutoTimeFlag() != 0 ? 0 : 1).asString();
}

std::int64_t CommanUtil::toTimestamp(std::string_view timeText) {
    return timeText.size() < kShortestTimeText ? 0 : timestampSeconds(timeText);
}

Value CommanUtil::get_date_now(TimerType type) {
    const std::time_t seconds = toTimestamp(getSystemDate(0).asString());
    std::tm local{};
    localtime_r(&seconds, &local);
    switch (type) {
    // `std::tm` counts years from 1900 and months from 0, hence the two corrections.
    case TimerType::Year: return local.tm_year + 1900;
    case TimerType::Month: return local.tm_mon + 1;
    case TimerType::Day: return local.tm_mday;
    case TimerType::Hour: return local.tm_hour;
    case TimerType::Minute: return local.tm_min;
    case TimerType::Second: return local.tm_sec;
    case TimerType::UnixSeconds: return clampToInt(seconds);
    // Whole seconds with three zeros appended; kept as text because the number is too large for a
    // 32-bit int.
    case TimerType::UnixMillisecondsText: return std::to_string(seconds) + "000";
    }
    return {};
}

std::int64_t CommanUtil::getCurrentTime() {
    const std::string text = getSystemDate(0).asString();
    // The first ten characters are the seconds and the next three the milliseconds:
    // "1700000000123" gives 1700000000 * 1000 + 123. A text of ten characters or fewer has no
    // fraction and counts as 0 milliseconds.
    const int milliseconds = text.size() > kSecondsDigits ? toInt(text.substr(kSecondsDigits, 3)) : 0;
    return toTimestamp(text) * 1000 + milliseconds;
}

int CommanUtil::toIntBySpriteType(SpriteType type) {
    struct Range {
        int first;
        int last;
        int firstIndex;
    };
    // Each range maps onto consecutive indices from its third number, so type 42 gives 27 + 42 -
    // 41 = 28. Types between the ranges fall through to -1, which callers must check before using
    // the result as an index.
    constexpr Range kRanges[] = {{0, 26, 0}, {41, 43, 27}, {56, 59, 56}, {97, 99, 97}};
    const int number = static_cast<int>(type);
    for (const Range& range : kRanges) {
        if (number >= range.first && number <= range.last)
            return range.firstIndex + number - range.first;
    }
    return -1;
}

void CommanUtil::screnShot(const std::string& fileName) {
    const Size half = Director::instance().winSize() * 0.5f;
    // Draws the frame anew into a renderer of its own; a fractional half size is cut to whole
    // pixels.
    Renderer renderer(static_cast<int>(half.width), static_cast<int>(half.height));
    renderer.drawFrame();
    if (!renderer.savePng(fileName))
        log::problem("cannot write the screenshot " + fileName);
}

} // namespace vork
