/*
 * Keeps the count of steps on the badge and raises the alarm as it falls. Each used step sends a
 * copy of the badge tumbling away with the old number, and the last five also swell up as a large
 * digit. The badge itself changes its picture and starts a pulse at five and again at three; the
 * pulse then runs until reset or addStep stops it, or a caller does.
 */
#include "level/view/StepBadge.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "level/view/Depth.h"
#include "shell/AcManager.h"
#include "shell/CommanUtil.h"
#include "shell/ResourceNames.h"

#include <fmt/core.h>

namespace vork {

namespace {

constexpr int kLastSteps = 3;
// Shortens the durations it is applied to: the tumble of 0.5 seconds takes about 0.42.
constexpr float kEffectSpeed = 1.2f;
constexpr char kCalmPicture[] = "ui/game/stepBg1.png";

} // namespace

std::string stepBadgePicture(int steps) {
    // Six and more are calm, five and four take the second picture, three and fewer the third.
    return steps <= kLastSteps ? "ui/game/stepBg3.png" : steps <= kFewSteps ? "ui/game/stepBg2.png" : kCalmPicture;
}

Ref<ui::Text> makeStepText(int steps) {
    Ref<ui::Text> text = make<ui::Text>(std::to_string(steps), res::font::kNumber, 29.0f);
    CommanUtil::setTTFShade(text);
    return text;
}

StepBadge::StepBadge(Node& gameLayer, Node& layout, Timeline& timeline)
    : layer(gameLayer), timeline(timeline), badge(*layout.find<ui::ImageView>("step_bg")),
      text(*layout.find<ui::Text>("step_fnt_txt_1")) {
    CommanUtil::setTTFShade(&text);
}

void StepBadge::reset(int steps) {
    stopPulse();
    badge.setPicture(kCalmPicture);
    text.setNumber(steps);
}

void StepBadge::removeStepNum(int steps) {
    // The count passed in is the one after the step, so the falling copy gets one more. From 6 to
    // 5, a calm 6 tumbles away, a large 5 swells up, and the badge turns to its second picture.
    moveAnimStep(steps + 1);
    showStepAlertAnim(steps);
    show(steps);
}

void StepBadge::addStep(int steps) {
    stopPulse();
    show(steps);
}

void StepBadge::stopPulse() {
    badge.stopAllActions();
    badge.setScale(1);
}

void StepBadge::show(int steps) {
    text.setNumber(steps);
    // Five and three are where the picture changes on the way down. At 4, 2 and 1 the pulse
    // already running goes on, and is not started a second time.
    if (steps != kFewSteps && steps != kLastSteps)
        return;
    // The slow pulse of five steps goes on under the quick one of three. Each grows the badge from wherever the other
    // has left it, so the quick beat rides on a base lifted by up to a tenth, and the badge never outgrows 1.1 x 1.1.
    badge.setScale(1);
    badge.setPicture(stepBadgePicture(steps));
    AcManager::getInstance().exeScaleUpAndDown(&badge, 1.1f, steps == kFewSteps ? 1.0f : 0.4f);
}

void StepBadge::moveAnimStep(int steps) {
    const auto copy = make<Sprite>(stepBadgePicture(steps));
    copy->setPosition(layer.worldToLocal(worldPosition()));
    copy->setScale(0.9f);
    const Ref<ui::Text> number = makeStepText(steps);
    number->setPosition(copy->size().center());
    // A child of the copy, so that the number tumbles with the picture.
    copy->addChild(number);
    const Action tumble = act::spawn({act::bezierBy(0.5f, {0, 0}, {-25, -99}, {65, -88}), act::rotateBy(0.5f, 180)});
    timeline.play(copy, 0, act::speed(tumble, kEffectSpeed));
}

void StepBadge::showStepAlertAnim(int steps) {
    // At 0 no digit is shown, and none above five.
    if (steps < 1 || steps > kFewSteps)
        return;
    const auto digit = make<Sprite>(fmt::format("ui/game/step/{}.png", steps));
    const Size window = Director::instance().winSize();
    digit->setPosition(window.width / 2, window.height / 3);
    timeline.play(digit, 0,
                  act::speed(act::sequence({act::scaleTo(0.5f, 1.5f), act::scaleTo(0.5f, 1.3f)}), kEffectSpeed));
}

void StepBadge::alertRemainFiveStep(Vec2 speaker) {
    const auto bubble = make<Sprite>("ui/goal_alert/step_alert.png");
    bubble->setPosition(speaker + Vec2{-20, 25});
    bubble->setScale(0.6f);
    bubble->setOpacity(0);
    // The delay runs beside the fade and not after it, so it holds the bubble for 5 seconds in
    // all.
    timeline.play(bubble, depth::kStepAlert, act::spawn({act::fadeIn(0.54f), act::delay(5)}));
}

} // namespace vork
