/*
 * Works out scales from the screen's measures and fits a layout's root into the window, leaving
 * the results in public fields for others to read.
 */
#include "shell/GameConfig.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace vork {

void GameConfig::initScreen() {
    constexpr float kFit = 1.09f;
    const Director& director = Director::instance();
    isGameScene = false;
    frameWidth = director.frameSize().width;
    frameHeight = director.frameSize().height;
    visibleWidth = director.visibleSize().width;
    visibleHeight = director.visibleSize().height;

    const float ratioX = visibleWidth / frameWidth;
    const float ratioY = visibleHeight / frameHeight;
    aspect = ratioY / ratioX;
    // The larger ratio becomes 1. A 1080x1920 frame with 480x800 visible has ratios of 0.444 and
    // 0.417, so `relScaleX` is 1 and `relScaleY` 0.9375.
    relScaleX = ratioX / std::max(ratioX, ratioY);
    relScaleY = ratioY / std::max(ratioX, ratioY);
    scaleX = kFit * relScaleX;
    scaleY = kFit * relScaleY;
}

void GameConfig::setNormalScale(Node* node) {
    if (!node)
        return;
    const Size window = Director::instance().winSize();
    const float fitX = window.width / kDesignSize.width;
    const float fitY = window.height / kDesignSize.height;
    // The smaller fit keeps the whole layout inside, and the offsets halve the space left over: a
    // 480x960 window gives a scale of 1 and a vertical offset of 80.
    normalScale = std::min(fitX, fitY);
    normalOffsetX = (fitX - normalScale) * kDesignSize.width / 2;
    normalOffsetY = (fitY - normalScale) * kDesignSize.height / 2;
    node->setScale(normalScale);
    node->setPosition(normalOffsetX, normalOffsetY);
}

} // namespace vork
