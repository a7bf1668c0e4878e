#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vork {

namespace ui {
class Text;
} // namespace ui

enum class SpriteType;

/// A part of the local date and time, or the time since 1970.
enum class TimerType { Year, Month, Day, Hour, Minute, Second, UnixSeconds, UnixMillisecondsText };

/// Small stateless operations that the whole game shares.
class CommanUtil {
public:
    CommanUtil() = delete;

    /// `low` to `high`, both included. An empty range gives `low` and draws nothing.
    static int getRandom(int low, int high);

    /// Less than 6 apart.
    static bool isEqual(float a, float b);
    static int getAbs(int a, int b);
    static float getDistanceByPoint(Vec2 p, Vec2 q);
    /// So many board cells from a point.
    static Vec2 getPosByRelative(Vec2 point, int cellsX, int cellsY);
    /// So many half cells from a point.
    static Vec2 getBlockPosByRelative(Vec2 point, int halvesX, int halvesY);
    /// From a cell's left or lower edge to its middle.
    static float getPositionXX(float x);
    static float getPositionYY(float y);
    static Vec2 getAnchorPoint() { return kAnchorCenter; }

    static std::string toStdStr(std::string_view text) { return std::string(text); }
    static bool checkStrContain(std::string_view text, std::string_view part);
    static void setTTFShade(ui::Text* text);

    /// The host's time text of that kind.
    static Value getSystemDate(int kind);
    /// The host's time text, of the kind that its clock-synchronisation flag asks for.
    static std::string currentTimeText();
    /// The Unix seconds that a time text begins with; 0 for a text of fewer than 6 characters.
    static std::int64_t toTimestamp(std::string_view timeText);
    static Value get_date_now(TimerType type);
    /// Milliseconds since 1970, as finely as the host's clock tells them.
    static std::int64_t getCurrentTime();

    /// -1 for a kind that has no index.
    static int toIntBySpriteType(SpriteType type);
    /// Saves the running scene at half size as a PNG file.
    static void screnShot(const std::string& fileName);
};

} // namespace vork
