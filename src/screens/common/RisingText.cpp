/*
 * Puts up one text for each line, all at the same start, and lets a shared action grow, raise and
 * fade it. Lines run independently, spaced only by their delays, and each removes its own text at
 * the end.
 */
#include "screens/common/RisingText.h"

#include "engine/ui/Text.h"
#include "shell/AcManager.h"
#include "shell/ParticleManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

constexpr float kFontSize = 50;
constexpr Color kRed{255, 0, 0};
constexpr Vec2 kRise{0, 150};
constexpr int kTextZ = 2;

void rise(Node* parent, Vec2 start, const RisingText& line, Callback done) {
    auto* text = parent->add<ui::Text>(line.words, res::font::kText, kFontSize);
    text->setName("rising_text");
    text->setTextColor(kRed);
    text->setOutline(kWhite, 3);
    text->setPosition(start);
    text->setLocalZ(kTextZ);
    text->setScale(0);
    // Copies the callback, because the line belongs to the caller's vector and may be gone when
    // the peak comes.
    const auto burst = [parent, text, atPeak = line.atPeak] {
        if (atPeak)
            atPeak();
        ParticleManager::getInstance().exeCusParticle(parent, res::particle::kAwardStars, text->position());
    };
    AcManager::getInstance().exeUpgradeAction(text, line.delay, kRise, burst, [text, done = std::move(done)] {
        text->removeFromParent();
        if (done)
            done();
    });
}

} // namespace

void showRisingTexts(Node* parent, Vec2 start, const std::vector<RisingText>& lines, Callback done) {
    // The last line is the last in the vector, not the one with the longest delay, so the longest
    // delay belongs at the end. An empty vector never calls `done`.
    for (const RisingText& line : lines)
        rise(parent, start, line, &line == &lines.back() ? done : Callback{});
}

} // namespace vork
