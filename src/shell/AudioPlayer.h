#pragma once

#include "engine/base/Singleton.h"

namespace vork {

namespace ui {
class LoadingBar;
} // namespace ui

enum class SoundType {
    ButtonClick = 0,
    ChainReleased = 1,
    EnemySkill = 2,
    HeroAttack = 3,
    Win = 4,
    Lose = 5,
    Lottery = 6,
    Bomb = 7,
    /// Has no file.
    BackToHall = 8,
    Restart = 9,
    SendSkill = 10,
    PageOpen = 11,
    PageClose = 12,
    RolePageOpen = 13,
    RolePageClose = 14,
    BaoXiangOpen = 15,
    BoxNormal = 16,
    BoxSurprise = 17,
    SurpriseConfirmed = 18,
    KeyBought = 19,
    EnemyDied = 20,
    BonusStep = 21,
    EnemyScatter = 22,
    EnemyImmune = 23,
    Reshuffle = 24,
    RoleUp = 25,
    SkillPageTurned = 26,
    LevelStart = 27,
    GuideBegin = 28,
    GuideEnd = 29,
    OutOfSteps = 30,
    DiamondAward = 31,
    RoseAward = 32,
};

/// Plays the effects and the two tunes, each only while its switch is on.
class AudioPlayer : public Singleton<AudioPlayer> {
public:
    using SoundType = vork::SoundType;

    /// Sets both switches from the player's values.
    void initState();

    void playSound(SoundType type);
    /// One of the rising notes of a chain, 1 to 8.
    void playClickSound(int number);
    /// The hall's tune.
    void playBG();
    /// A level's tune.
    void playWarBG();

    /// These two also turn their switch off.
    void stopBG();
    void stopVoice();
    void pauseBG();
    void pauseVoice();
    void resumeBG();
    void resumeVoice();

    /// Preloads every sound, moving the bar (if any) as it goes.
    void preLoadData(ui::LoadingBar* bar = nullptr);
    /// The same in three steps, 1 to 3.
    void preLoadData(ui::LoadingBar* bar, int step);

    /// The settings and pause screens set the switches directly, and store them.
    bool isSoundOn = true;
    bool isBgMusicOn = true;
};

} // namespace vork
