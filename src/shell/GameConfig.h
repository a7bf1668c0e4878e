#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

namespace vork {

class Node;

/// The size that every layout is designed for.
inline constexpr Size kDesignSize{480, 800};

/// The screen's geometry, and the few measures and flags that the board, the level and the tutorial share.
class GameConfig : public Singleton<GameConfig> {
public:
    /// Records the screen's measures, once the design resolution is set.
    void initScreen();
    /// Scales and moves a layout's root so that it fits the window. Null is ignored.
    void setNormalScale(Node* node);

    /// How far a chain reaches from one piece to the next.
    float getBigDistance() const { return bigDistance; }
    void setBigDistance(float distance) { bigDistance = distance; }
    /// The size of a board cell.
    float getSPWdith() const { return spWidth; }
    void setSPWidth(float width) { spWidth = width; }
    float getSPHeight() const { return spHeight; }
    void setSPHeight(float height) { spHeight = height; }

    // Recorded by `initScreen`.
    float aspect = 1;
    float frameWidth = 0;
    float frameHeight = 0;
    float visibleWidth = 0;
    float visibleHeight = 0;
    float scaleX = 0;
    float scaleY = 0;
    float relScaleX = 0;
    float relScaleY = 0;

    // Last applied by `setNormalScale`.
    float normalScale = 0;
    float normalOffsetX = 0;
    float normalOffsetY = 0;

    /// How much larger than `kDesignSize` the design resolution is; 1 on a 3:5 screen.
    float launchScale = 1;
    /// How far a falling piece moves in one frame.
    float moveStepX = 0;
    float moveStepY = 0;
    bool isGameScene = false;
    bool isPause = false;
    /// The board tutorial's step, and the state (0 to 3) within it.
    int guideStep = 0;
    int guideState = 0;

private:
    float bigDistance = 0;
    float spWidth = 0;
    float spHeight = 0;
};

} // namespace vork
