/*
 * Carries a chain from its preview to the damage it deals. While the chain is drawn, setAlert
 * stores its damage, colour and hits; once it is accepted, changeGoal spends the hits and sets how
 * many arrivals to expect, and attack sends the pieces off one colour at a time. Each piece ends
 * in callback, whether it strikes, bounces or vanishes, and the last expected one runs
 * finishChain, which applies the damage and judges the result. changeGoal has to come before the
 * arrivals, because it resets the count that callback compares.
 */
#include "level/Attack.h"

#include "board/SpriteManager.h"
#include "level/Level.h"
#include "level/props/PropManager.h"
#include "shell/AcManager.h"
#include "shell/AudioPlayer.h"
#include "shell/CustomsManager.h"
#include "shell/GameConfig.h"
#include "shell/ParticleManager.h"
#include "shell/Random.h"
#include "shell/ResourceNames.h"

namespace vork {

namespace {

constexpr float kWindUp = 0.2f;
/// Where pieces end up after bouncing off an immune monster, from the top of its head.
constexpr std::array<Vec2, 4> kBounces{{{550, -200}, {550, -350}, {-550, -200}, {-550, -350}}};

Vec2 topOf(const Rect& box) {
    return {box.center().x, box.top()};
}

void playSound(SoundType sound) {
    AudioPlayer::getInstance().playSound(sound);
}

/// The board lies behind the heroes and the monster, but a piece in flight passes in front of them. It must not show
/// through the pause dialog.
void bringForward(Node& piece, float delay) {
    piece.runAfter(delay, [&piece] {
        if (!GameConfig::getInstance().isPause)
            piece.setGlobalZ(std::max(piece.globalZ(), 1.0f));
    });
}

} // namespace

void Attack::setAlert(float value, SpriteType chainType, const std::vector<ColorHits>& hits, AttackLevel multiplier) {
    preview = {value, hits.size() <= 1 ? chainType : SpriteType::None, multiplier, hits};
    creditedSeat = seatOf(chainType).value_or(creditedSeat);
    level.skills.showSkillProgress(hits);
    level.heroes.showEnemySelectedBg(level.state.heroes.getHeroIndexByType(chainType));
    // A monster that is still on its way in takes the damage too.
    if (level.state.monsters.remaining() == 0)
        return;
    const Enemy& monster = *level.state.monsters.current();
    if (level.monster.isShown() && monster.isImmuneTo(chainType))
        level.monster.life.pulseMianyi();
    level.monster.life.updateInfo(monster, value, multiplier);
}

void Attack::hideProAlert() {
    level.monster.life.hideAttackBei();
    level.skills.hideSkillInfo();
    level.heroes.hideEnemySelectedBg();
}

// Clearing the whole preview also drops the damage, so nothing of the abandoned chain can reach a
// later strike.
void Attack::reBack() {
    preview = {};
    level.monster.life.hideAlert();
    if (const Enemy* monster = level.state.monsters.current())
        level.monster.life.showProPersent(*monster);
}

// The arrivals must equal the number of pieces passed to attack over all colours. finishChain runs
// only on an exact match, so with 7 expected and 6 sent the damage would not be applied.
void Attack::changeGoal(const std::vector<SpriteType>& destroyed, int arrivals) {
    LevelState& state = level.state;
    expected = arrivals;
    arrived = 0;
    bombSoundDue = true;
    reduceGoal();

    level.steps.removeStepNum(--state.stepsLeft);
    if (state.stepsLeft <= kFewSteps)
        PropManager::getInstance().showAnimAlert();
    if (Enemy* monster = state.monsters.current())
        --monster->skillCountdown;

    for (const SpriteType type : destroyed)
        state.goals.countDestroyed(type);
    level.goals.dynamicChange(state.getNotGoal());
}

// The exchange empties the hits but leaves damage, colour and multiplier in the preview, because
// finishChain needs them after the last arrival. A second call would pass an empty list.
void Attack::reduceGoal() {
    level.state.heroes.changeValue(std::exchange(preview.hits, {}));
}

void Attack::attack(SpriteType color, const PieceList& pieces, SpriteType chainType) {
    // With no monster on stage the pieces still reach callback by way of vanish, so the goals and
    // the arrival count advance as usual.
    if (!level.monster.isShown())
        return vanish(pieces);

    level.timeline.after(kWindUp, [this, seat = seatOf(color)] {
        if (seat)
            level.heroes.somersault(*seat);
        playSound(SoundType::HeroAttack);
    });
    const bool immune = level.state.monsters.isMianyi(color);
    // Larger groups are sent closer together: the last of 5 pieces leaves at 0.2 + 4 * 0.08 =
    // 0.52, the last of 6 at 0.2 + 5 * 0.05 = 0.45.
    const float gap = pieces.size() <= 5 ? 0.08f : 0.05f;
    float delay = kWindUp;
    for (const auto& piece : pieces) {
        piece->setVisible(true);
        bringForward(*piece, delay);
        if (immune) {
            bounceOff(*piece, delay);
        } else {
            // A piece that differs from the chain's type and whose colour has no active hero sets
            // off the bomb animation at once where it lies. It still strikes after its delay.
            if (!piece->isSameType(chainType) && !level.state.heroes.active(color))
                explode(*piece);
            strike(*piece, delay);
        }
        delay += gap;
    }
}

void Attack::vanish(const PieceList& pieces) {
    float delay = 0.5f;
    for (const auto& piece : pieces) {
        piece->setScale(0.1f);
        piece->setVisible(false);
        piece->runAfter(delay, arrivalOf(*piece, false));
        delay += 0.05f;
    }
}

// The pieces fly in board coordinates, and the offsets below make up for the difference.

void Attack::bounceOff(GBaseSprite& piece, float delay) {
    const Rect monster = level.monster.box();
    const Vec2 bounce = kBounces[static_cast<std::size_t>(Random::getInstance().next()) % kBounces.size()];
    // Passing false spares the monster its hit animation, but the bounced piece still counts as
    // arrived; otherwise an immune monster would keep the chain from finishing.
    AcManager::getInstance().exeMove(&piece, delay, monster.center() + Vec2{40, -50}, topOf(monster) + bounce,
                                     arrivalOf(piece, false));
    playSound(SoundType::EnemyImmune);
}

void Attack::strike(GBaseSprite& piece, float delay) {
    const Vec2 target = level.monster.box().center() + Vec2{50, -70};
    AcManager::getInstance().exeVerMove(&piece, delay, 0.35f, target, arrivalOf(piece, true));
}

void Attack::explode(const GBaseSprite& piece) {
    if (std::exchange(bombSoundDue, false))
        playSound(SoundType::Bomb);
    SpriteManager::getInstance().playBombAnim(piece.position());
}

Callback Attack::arrivalOf(GBaseSprite& piece, bool hits) {
    return [this, &piece, hits] { callback(piece, hits); };
}

void Attack::callback(GBaseSprite& piece, bool hits) {
    SpriteManager::getInstance().removeNode(&piece);
    // Only giving up ends a level while pieces are in the air.
    if (level.state.isOver)
        return;
    if (hits && arrived == 0)
        showImpact();
    level.state.goals.updateGoal(piece);
    level.goals.dynamicChange(level.state.getNotGoal());
    if (hits)
        level.monster.playHit();
    // Counted last, so that the test for the first arrival above still sees 0 and the goals
    // already include this piece when finishChain judges the result.
    if (++arrived == expected)
        finishChain();
}

void Attack::showImpact() {
    const auto burst = [this, point = topOf(level.monster.box()) + Vec2{50, 0}](const char* particles) {
        ParticleManager::getInstance().exeCustomParticle(level.layer, particles, point);
    };
    burst(res::particle::kAttackSmoke);
    level.timeline.after(0.1f, [burst] { burst(res::particle::kAttackStars); });
}

void Attack::finishChain() {
    level.monster.playEnemyAnim(MonsterState::Normal);
    level.state.counts.countChain(creditedSeat, preview.multiplier);
    setReal();
    // Has to follow setReal, so that the result is judged with this chain's damage already dealt.
    level.outcome.dealResult();
    if (!level.state.isWin() && level.state.stepsLeft == kFewSteps)
        level.timeline.after(0.5f, [this] { level.steps.alertRemainFiveStep(level.heroes.speakerPoint()); });
    SpriteManager::getInstance().startMove();
}

void Attack::setReal() {
    MonsterLine& monsters = level.state.monsters;
    if (monsters.remaining() == 0)
        return;
    // The last monster can die while it is still on its way in; then there is no one on stage to hear dying.
    const bool dyingIsHeard = monsters.remaining() > 1 || level.monster.isShown();
    // Taking the damage out leaves 0 in the preview, so the same blow cannot land twice. One blow
    // may beat several monsters, hence the list.
    const std::vector<LevelMonster> beaten = monsters.setReal(std::exchange(preview.damage, 0), preview.color);
    if (beaten.empty())
        return level.monster.life.showProPersent(*monsters.current());

    if (dyingIsHeard)
        playSound(SoundType::EnemyDied);
    reward(beaten);
    level.goals.dynamicChange(level.state.getNotGoal());
    if (monsters.remaining() > 0)
        level.monster.changeEnemy();
    else
        level.monster.banish();
}

void Attack::reward(const std::vector<LevelMonster>& beaten) {
    int xiancao = 0;
    int xianguo = 0;
    // Award types other than these two add nothing. Beating a Xiancao monster worth 1 and a
    // BothRoses one worth 2 and 3 gives 3 xiancao and 3 xianguo.
    for (const LevelMonster& monster : beaten) {
        const bool both = monster.awardType == MonsterAward::BothRoses;
        xiancao += both || monster.awardType == MonsterAward::Xiancao ? monster.awardNum : 0;
        xianguo += both ? monster.awardNum2 : 0;
    }
    const auto pay = [this](TempDataType counter, SpriteType pickUp, int amount, float sideways) {
        if (amount == 0)
            return;
        auto& board = SpriteManager::getInstance();
        CustomsManager::getInstance().updateGameData(counter, amount);
        board.rewardProp(pickUp, amount, board.toBoard(level.monster.box().center() + Vec2{sideways, 0}));
    };
    // Xiancao shifts 45 to the left only when xianguo is paid too, so that the two start apart;
    // alone it starts at the monster's centre.
    pay(TempDataType::CollectedXiancao, SpriteType::Xiancao, xiancao, xianguo > 0 ? -45 : 0);
    pay(TempDataType::CollectedXianguo, SpriteType::Xianguo, xianguo, 65);
}

} // namespace vork
