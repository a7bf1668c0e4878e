/*
 * Maps sound types and chain notes to files under "sound/" and plays or preloads them through the
 * engine's audio functions. Two switches, one for effects and one for music, are tested before
 * anything is played or resumed; preloading ignores them, so a sound switched on later has been
 * loaded too. `initState` copies the stored switches and has to run before the first sound,
 * because both start out on.
 */
#include "shell/AudioPlayer.h"

#include "data/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Bars.h"

#include <array>

namespace vork {
namespace {

constexpr char kHallTune[] = "sound/bg1.mp3";
constexpr char kLevelTune[] = "sound/bg2.mp3";
constexpr int kChainNotes = 8;

/// In the order of `SoundType`.
constexpr std::array<std::string_view, 33> kEffects = {
    "btn_click.mp3",
    "up_attack.mp3",
    "enemy_attacked.mp3",
    "heore_attack.mp3",
    "win.mp3",
    "lose.mp3",
    "lottery.ogg",
    "bomb.mp3",
    "",
    "pause_rebegin.mp3",
    "send_skill.mp3",
    "page_open.mp3",
    "page_close.mp3",
    "role_page_open.mp3",
    "role_page_close.mp3",
    "cj_open.mp3",
    "box_open_normal.mp3",
    "box_open_surprise.mp3",
    "box_surprise_assure.mp3",
    "key_buy.mp3",
    "enenmy_died.mp3",
    "residual_step.mp3",
    "enemy_luan.mp3",
    "enmey_mianyi.mp3",
    "relayout.mp3",
    "role_up.mp3",
    "role_skill_change.mp3",
    "role_skill_2game.mp3",
    "role_guide_begin.mp3",
    "role_guide_end.mp3",
    "add_5_step.mp3",
    "game_zuan_effect.mp3",
    "game_rose_effect.mp3",
};

/// Empty for a type without a file.
std::string fileOf(SoundType type) {
    // A negative number turns into a huge index here, so the single comparison below rejects
    // values beyond either end. `Win` is 4 and gives "sound/win.mp3"; `BackToHall` is 8, has an
    // empty entry and gives an empty string.
    const auto index = static_cast<std::size_t>(type);
    return index < kEffects.size() && !kEffects[index].empty() ? "sound/" + std::string(kEffects[index]) : "";
}

// Note 3 is "sound/3.mp3". The number is not checked, so callers keep it within 1 to
// `kChainNotes`.
std::string fileOfChainNote(int number) {
    return "sound/" + std::to_string(number) + ".mp3";
}

void preloadTunes() {
    audio::preloadMusic(kHallTune);
    audio::preloadMusic(kLevelTune);
}

// Both ends are included, and types without a file are skipped, so a range may span them.
void preloadEffects(SoundType first, SoundType last) {
    for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number) {
        if (const std::string file = fileOf(SoundType{number}); !file.empty())
            audio::preloadEffect(file);
    }
}

void preloadChainNotes() {
    for (int number = 1; number <= kChainNotes; ++number)
        audio::preloadEffect(fileOfChainNote(number));
}

void showProgress(ui::LoadingBar* bar, float percent) {
    if (bar)
        bar->setPercent(percent);
}

} // namespace

void AudioPlayer::initState() {
    GameDataManager& data = GameDataManager::getInstance();
    isSoundOn = data.flag(UserDataKey::SoundSwitcher);
    isBgMusicOn = data.flag(UserDataKey::MusicSwitcher);
}

void AudioPlayer::playSound(SoundType type) {
    const std::string file = fileOf(type);
    if (isSoundOn && !file.empty())
        audio::playEffect(file);
}

void AudioPlayer::playClickSound(int number) {
    if (isSoundOn)
        audio::playEffect(fileOfChainNote(number));
}

// With the switch off this returns without touching a tune that is already playing; silencing one
// takes `stopBG` or `pauseBG`.
void AudioPlayer::playBG() {
    if (isBgMusicOn)
        audio::playMusic(kHallTune);
}

void AudioPlayer::playWarBG() {
    if (isBgMusicOn)
        audio::playMusic(kLevelTune);
}

// Since the switch goes off as well, a later `resumeBG` or `playBG` does nothing until the switch
// is set again. The stored setting is not changed here.
void AudioPlayer::stopBG() {
    audio::stopMusic();
    isBgMusicOn = false;
}

void AudioPlayer::stopVoice() {
    audio::stopEffects();
    isSoundOn = false;
}

// Leaves the switch as it is, which is what lets `resumeBG` carry on afterwards.
void AudioPlayer::pauseBG() {
    audio::pauseMusic();
}

void AudioPlayer::pauseVoice() {
    audio::pauseEffects();
}

void AudioPlayer::resumeBG() {
    if (isBgMusicOn)
        audio::resumeMusic();
}

void AudioPlayer::resumeVoice() {
    if (isSoundOn)
        audio::resumeEffects();
}

void AudioPlayer::preLoadData(ui::LoadingBar* bar) {
    struct Group {
        SoundType first;
        SoundType last;
        float percent;
    };
    using enum SoundType;
    // Each group holds its first type, its last type and the bar's value once it is loaded. The
    // groups run through the enum in order and leave out only `BackToHall`, so a type added at the
    // end needs the last group extended.
    constexpr Group kGroups[] = {{ButtonClick, Bomb, 26},
                                 {Restart, KeyBought, 45},
                                 {EnemyDied, RoleUp, 48},
                                 {SkillPageTurned, GuideEnd, 52},
                                 {OutOfSteps, RoseAward, 53}};
    preloadTunes();
    showProgress(bar, 15);
    for (const Group& group : kGroups) {
        preloadEffects(group.first, group.last);
        showProgress(bar, group.percent);
    }
    preloadChainNotes();
    showProgress(bar, 60);
}

// The caller runs steps 1, 2 and 3 to load everything; another number does nothing. The bar ends
// at 38 here and at 60 in the other overload, leaving the rest to the caller.
void AudioPlayer::preLoadData(ui::LoadingBar* bar, int step) {
    if (step == 1) {
        showProgress(bar, 8);
        preloadTunes();
        preloadEffects(SoundType::ButtonClick, SoundType::Bomb);
        showProgress(bar, 18);
    } else if (step == 2) {
        preloadEffects(SoundType::Restart, SoundType::RoleUp);
        showProgress(bar, 28);
    } else if (step == 3) {
        preloadEffects(SoundType::SkillPageTurned, SoundType::RoseAward);
        preloadChainNotes();
        showProgress(bar, 38);
    }
}

} // namespace vork
