/*
 * Lets the monster and then the heroes throw their skill pieces. `sendEnemySkill` has to run
 * before `sendSkill`, because it leaves in `monsterIsThrowing` what `moveCheck` reads at the end.
 * If neither side threw, the game resumes at once.
 */
#include "level/Turn.h"

#include "board/SpriteManager.h"
#include "level/Level.h"

namespace vork {

void Turn::sendEnemySkill() {
    auto& board = SpriteManager::getInstance();
    // The exchange stands first so that the flag is used up whatever the other tests say. The
    // monster is looked up last, once it is known to be on show.
    monsterIsThrowing = !std::exchange(isFirstInit, false) && level.monster.isShown() && !board.flags.levelOver &&
                        level.state.monsters.current()->isReadyToStrike();
    if (!monsterIsThrowing)
        return;
    board.expectEnemySkill();
    level.monster.playThrow([this] { releaseThrow(); });
}

void Turn::releaseThrow() {
    Enemy& monster = *level.state.monsters.current();
    const LevelMonster& record = monster.record;
    // The countdown starts over at the release, not when the throwing motion begins.
    monster.skillCountdown = record.skillFreq;
    // The tables mark the kind that is laid as a cover by leaving `isCover` off.
    SpriteManager::getInstance().sendEnemySkill(*record.skillPiece, record.zhangaiLife, level.monster.box().center(),
                                                !record.isCover);
}

void Turn::sendSkill() {
    auto& board = SpriteManager::getInstance();
    bool heroThrew = false;
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        auto& hero = level.state.heroes.seats[seat];
        if (!hero || !hero->isCharged())
            continue;
        heroThrew = true;
        hero->charge = 0;
        ++level.state.counts.skills[seat];
        board.sendSkill(hero->skillSprite, level.heroes.getHeroCenter(seat));
    }
    moveCheck(heroThrew);
}

void Turn::moveCheck(bool heroThrew) {
    if (!heroThrew && !monsterIsThrowing)
        SpriteManager::getInstance().resumeGame();
}

} // namespace vork
