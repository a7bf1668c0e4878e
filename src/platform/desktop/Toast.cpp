#include "platform/desktop/Toast.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "shell/ResourceNames.h"

#include <algorithm>
#include <string_view>

namespace vork {
namespace {

constexpr char kNodeName[] = "toast";
constexpr char kPillPicture[] = "ui/toast/pill.png";

/// The picture is a pill of the smallest size with room for its shadow, and is stretched through its middle.
constexpr float kCorner = 34;
constexpr Size kSmallestPill{160, 72};
constexpr Size kPadding{38, 22};
constexpr float kWidestText = 370;
constexpr float kFontSize = 22;
constexpr Color kTextColor{255, 250, 234};

/// Above the bars at the bottom of the hall and of a level, and below the middle of a dialog.
constexpr float kHeightShare = 0.24f;
constexpr Vec2 kRise{0, 18};
constexpr float kInSeconds = 0.2f;
constexpr float kOutSeconds = 0.25f;
/// Long enough to read: a short notice gets the shortest time, and each character past those a little more.
constexpr float kShortestSeconds = 3.5f;
constexpr std::size_t kShortCharacters = 50;
constexpr float kSecondsPerCharacter = 0.06f;
constexpr float kLongestSeconds = 10;

Ref<Node> makePill(const std::string& text) {
    const Ref<ui::ImageView> pill = make<ui::ImageView>(kPillPicture);
    auto* label = pill->add<ui::Text>(text, res::font::kText, kFontSize);
    label->setName("toast_text");
    label->setTextColor(kTextColor);
    if (label->size().width > kWidestText)
        label->setArea({kWidestText, 0});

    pill->setNineSlice({kCorner, kCorner, kCorner, kCorner});
    pill->setFixedSize({std::max(kSmallestPill.width, label->size().width + 2 * kPadding.width),
                        std::max(kSmallestPill.height, label->size().height + 2 * kPadding.height)});
    label->setPosition(pill->size().center());
    return pill;
}

} // namespace

float toastSeconds(std::string_view text) {
    // Each character counts once, however many bytes it takes.
    const auto characters = static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
    const std::size_t more = characters > kShortCharacters ? characters - kShortCharacters : 0;
    return std::min(kLongestSeconds, kShortestSeconds + kSecondsPerCharacter * static_cast<float>(more));
}

void showToast(const std::string& text) {
    Director& director = Director::instance();
    if (Node* earlier = director.overlay().childByName(kNodeName))
        earlier->removeFromParent();
    if (text.empty())
        return;
    log::info("notice: " + text);

    const Ref<Node> pill = makePill(text);
    pill->setName(kNodeName);
    pill->setPosition(director.visibleOrigin() + director.visibleSize().at({0.5f, kHeightShare}) - kRise);
    pill->setOpacity(0);
    pill->runAction(act::sequence({
        act::spawn({act::fadeIn(kInSeconds), act::moveBy(kInSeconds, kRise).eased(ease::backOut())}),
        act::delay(toastSeconds(text) - kInSeconds - kOutSeconds),
        act::fadeOut(kOutSeconds),
        act::removeSelf(),
    }));
    director.overlay().addChild(pill);
}

} // namespace vork
