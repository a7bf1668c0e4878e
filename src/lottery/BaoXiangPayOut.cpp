/*
 * Shows a box's prize on its way to the header and credits it to the player. startPrize records
 * the prize as owed, showAwardEffect picks an animation, and finishPrize credits what is still
 * owed once that animation ends. A surprise currency prize takes a detour: the popup opened here
 * calls showSurpriseEffect when it is confirmed, and that pays in parts as they land. Since owed
 * shrinks with each payment, payWhatIsOwed can settle the boxes in mid-animation and the later
 * callbacks add nothing more.
 */
#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "engine/scene/Sprite.h"
#include "lottery/BaoXiangLayer.h"
#include "lottery/LotteryManager.h"
#include "screens/common/NumberRoll.h"
#include "screens/common/PrizeFlight.h"
#include "screens/common/SkillDialog.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"

#include <algorithm>

namespace vork {
namespace {

using enum LotteryAwardType;

bool isEnergy(const CurrencyPrize& prize) {
    return prize.type == Power || prize.type == MaxPower;
}

PrizeFlight plainFlight(const CurrencyPrize& prize) {
    constexpr float kHold = 0.4f;
    constexpr float kSeconds = 1.2f;
    if (isEnergy(prize))
        return {prize.flyPicture, 0, 0.4f, 0.2f, kHold, kSeconds};
    if (prize.type == Diamond)
        return {prize.flyPicture, 1, 1.5f, 0.5f, kHold, kSeconds};
    return {prize.flyPicture, 0.5f, 1, 0.5f, kHold, kSeconds};
}

PrizeFlight surpriseFlight(const CurrencyPrize& prize) {
    PrizeFlight flight = plainFlight(prize);
    flight.holdSeconds = 0;
    flight.flightSeconds = prize.type == Power ? 0.6f : 0.8f;
    if (isEnergy(prize))
        flight.startScale = 0.3f;
    return flight;
}

std::vector<int> surpriseParts(const LotteryAward& award) {
    // A MaxPower prize stays whole. An amount of zero or less also gives one part, because
    // splitTheAward would return none and then no landing would call finishPrize.
    if (award.awardType == MaxPower || award.awardNum <= 0)
        return {award.awardNum};
    return LotteryManager::splitTheAward(award.awardNum);
}

} // namespace

void BaoXiangLayer::Box::payAll() {
    // The exchange leaves an award of type None, which credits nothing, so a second call does not
    // pay again.
    LotteryManager::addLotteryAwardToAccount(std::exchange(owed, {}));
}

void BaoXiangLayer::Box::payPart(int amount) {
    // Capping at what is left keeps a late landing from paying twice: after payAll the owed amount
    // is 0, so a part of 5 becomes 0.
    const LotteryAward part{owed.awardType, std::min(amount, owed.awardNum)};
    owed.awardNum -= part.awardNum;
    LotteryManager::addLotteryAwardToAccount(part);
}

void BaoXiangLayer::payWhatIsOwed() {
    for (Box& box : boxes)
        box.payAll();
}

void BaoXiangLayer::startPrize(Box& box) {
    // This must happen before the effect starts, since each payment draws on owed.
    box.owed = box.prize;
    ++runningEffects;
}

void BaoXiangLayer::finishPrize(Box& box) {
    box.payAll();
    ++drawnCount;
    --runningEffects;
    if (box.prize.surpriseFlag)
        surpriseLock = false;
    refreshUserThingInfo();
}

void BaoXiangLayer::showAwardEffect(Box& box) {
    // A surprise award of type None has nothing to present and takes the plain path, where it
    // finishes at once.
    if (box.prize.surpriseFlag && (box.prize.currency() || box.prize.skill()))
        showSurprisePage(box);
    else
        showSpecialAwardEffect(box);
}

void BaoXiangLayer::showSpecialAwardEffect(Box& box) {
    AudioPlayer::getInstance().playSound(SoundType::BoxNormal);
    const CurrencyPrize* prize = box.prize.currency();
    if (!prize)
        return finishPrize(box);
    flyPrize(*this, plainFlight(*prize), box.iconPoint(), landingPoint(*prize), [this, &box] { exeNumUpdateRun(box); });
}

void BaoXiangLayer::exeNumUpdateRun(Box& box) {
    GameDataManager& data = GameDataManager::getInstance();
    const CurrencyPrize& prize = *box.prize.currency();
    const std::string pattern = isEnergy(prize) ? data.getChineseWord(ChineseKey::PowerFormat) : "%s";
    const auto show = [counter = counterOf(prize), pattern, maximum = data.getUserData(UserDataKey::MaxPower)](
                          long long figure) { counter->setText(formatText(pattern, std::to_string(figure), maximum)); };
    // The roll starts from the stored balance because finishPrize credits the prize only
    // afterwards. It grows by the owed amount, not the prize's, so after an early payWhatIsOwed it
    // adds 0.
    rollNumber(*this, data.number(prize.key), box.owed.awardNum, show, [this, &box] { finishPrize(box); });
}

void BaoXiangLayer::showSurprisePage(Box& box) {
    AudioPlayer::getInstance().playSound(SoundType::BoxSurprise);
    CustomsManager& session = CustomsManager::getInstance();
    // LotterySurpriseLayer::prepare reads the layer and the box number back from the session, so
    // both must be set before replaceLayer.
    session.setTempLayer(this);
    session.setTempIntValue(box.number);
    if (box.prize.skill())
        return showRolePageEffect(box);

    Node* stage = find("bgRoot");
    session.setTempPoint(stage->worldToLocal(box.iconPoint()));
    LayerManager::getInstance().replaceLayer(stage, LayerType::LotterySurprise);
}

void BaoXiangLayer::showRolePageEffect(Box& box) {
    const Skill& skill = *box.prize.skill();
    auto* hero = add<Sprite>(skill.gradePicture(1));
    hero->setPosition(box.iconPoint());
    hero->setScale(0.5f);
    const auto present = [this, hero, &skill, &box] {
        hero->removeFromParent();
        openSkillDialog(skill.color, skill.no, RoleUpOpener::Lottery, this);
        finishPrize(box);
    };
    // Two turns of 0.5 seconds last as long as the one-second growth beside them, so both are over
    // when the dialog opens.
    const Action wiggle = act::sequence({act::rotateTo(0.5f, 10), act::rotateTo(0.5f, -10)});
    hero->runAction(act::sequence({act::spawn({act::scaleTo(1, 1), wiggle}), act::call(present)}));
}

void BaoXiangLayer::showSurpriseEffect(int boxNumber) {
    runAfter(1, [] { AudioPlayer::getInstance().playSound(SoundType::SurpriseConfirmed); });
    Box& box = boxes.at(static_cast<std::size_t>(boxNumber - 1));
    const CurrencyPrize& prize = *box.prize.currency();
    const std::vector<int> parts = surpriseParts(box.prize);
    PrizeFlight flight = surpriseFlight(prize);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // The additions make the gaps grow: the holds are 0, 0.05, 0.15, 0.3 and 0.5 seconds for
        // five parts. The flight time is the same for all, so the last part lands last and can
        // finish the prize.
        flight.holdSeconds += 0.05f * static_cast<float>(index);
        const auto land = [this, &box, part = parts[index], isLast = index + 1 == parts.size()] {
            box.payPart(part);
            header.refresh();
            if (isLast)
                finishPrize(box);
        };
        flyPrize(*this, flight, box.iconPoint(), landingPoint(prize), land);
    }
}

ui::Text* BaoXiangLayer::counterOf(const CurrencyPrize& prize) const {
    switch (prize.type) {
    case Xiancao: return header.xiancao;
    case Xianguo: return header.xianguo;
    case Diamond: return header.diamonds;
    default: return header.energy;
    }
}

Vec2 BaoXiangLayer::landingPoint(const CurrencyPrize& prize) {
    switch (prize.type) {
    case Xiancao: return find("red_rose_icon")->worldPosition();
    case Xianguo: return find("white_rose_icon")->worldPosition();
    default: return counterOf(prize)->worldPosition();
    }
}

} // namespace vork
