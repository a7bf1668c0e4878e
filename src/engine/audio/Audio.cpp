/*
 * Plays sounds through the mixer functions that openDevice gets hold of, decoding each file on
 * first use and keeping it by path. The mix pointer may be used only while deviceOpen holds; the
 * loaders give null without a device, so having a sound in hand is proof enough. closeDevice drops
 * every sound, and a later openDevice starts with empty libraries.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace vork::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 24;
// When an effect is played, this same value asks for the first free channel.
constexpr int kEveryChannel = -1;
constexpr int kLoopForever = -1;

template <class Sound>
using Library = std::map<std::string, std::shared_ptr<Sound>>;

bool deviceOpen = false;
/// Set while the device is open.
const Mixer* mix = nullptr;
Library<Mix_Music> tunes;
Library<Mix_Chunk> effects;
Observer listener;

/// Keeps standard error shut while it lives. The sound libraries that SDL tries one by one write a page of their
/// own errors there on a machine without a sound card; the game says what matters in one line of its log.
class QuietStandardError {
public:
    // Works on the descriptor itself, so it silences C libraries too, and the whole process with
    // them; its life should be short.
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        const int nothing = open("/dev/null", O_WRONLY);
        if (saved >= 0 && nothing >= 0)
            dup2(nothing, STDERR_FILENO);
        if (nothing >= 0)
            close(nothing);
    }
    ~QuietStandardError() {
        if (saved < 0)
            return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    // A copy would restore and close the saved descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved;
};

void announce(std::string_view operation, const std::string& path) {
    if (listener)
        listener(operation, path);
}

/// Null without a device, or when the file is missing or cannot be decoded.
template <class Sound>
Sound* load(Library<Sound>& library, const std::string& path, Sound* (*Mixer::*decode)(const char*),
            void (*Mixer::*release)(Sound*)) {
    // A null found here stands for a file that could not be decoded; it is not tried again until
    // the device has been closed.
    if (const auto found = library.find(path); found != library.end())
        return found->second.get();
    // The file is checked first, so its absence is reported even without a device. Neither failure
    // is stored, so a later call tries again.
    if (!files::require(path) || !deviceOpen)
        return nullptr;
    Sound* sound = (mix->*decode)((files::assetRoot() / path).c_str());
    if (!sound)
        files::reportMalformed(path, SDL_GetError());
    // Without a sound the entry is an empty pointer, because a shared_ptr built from a null
    // pointer and a deleter would still call the deleter.
    library[path] = sound ? std::shared_ptr<Sound>(sound, mix->*release) : nullptr;
    return sound;
}

Mix_Music* tune(const std::string& path) {
    return load(tunes, path, &Mixer::loadMusic, &Mixer::freeMusic);
}

Mix_Chunk* effect(const std::string& path) {
    return load(effects, path, &Mixer::loadEffect, &Mixer::freeEffect);
}

} // namespace

void loadSoon() {
    openMixerSoon();
}

bool openDevice() {
    if (deviceOpen)
        return true;
    std::string why;
    const Mixer* library = mixer(why);
    if (!library) {
        // Unlike a machine without a sound card, this is a fault of the installation, worth saying every time.
        log::problem("playing without sound, for want of its library: " + why);
        return false;
    }
    {
        // Its block closes before the log call below, so standard error is back by then.
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            deviceOpen = library->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
            if (deviceOpen)
                library->allocateChannels(kEffectChannels);
            else
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        why = SDL_GetError();
    }
    if (!deviceOpen) {
        log::info("playing without sound: " + why);
        return false;
    }
    mix = library;
    return true;
}

void closeDevice() {
    if (!deviceOpen)
        return;
    deviceOpen = false;
    // Playback stops before the sounds are freed, and they are freed while the mixer is still
    // open, as their deleters call into it. The pointer to the mixer is cleared after the last
    // call through it.
    mix->haltMusic();
    mix->haltChannel(kEveryChannel);
    tunes.clear();
    effects.clear();
    mix->closeAudio();
    mix->quit();
    mix = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(const std::string& path) {
    // Comes before loading, so the observer hears of it even when nothing can be played.
    announce("playMusic", path);
    if (Mix_Music* music = tune(path))
        mix->playMusic(music, kLoopForever);
}

void stopMusic() {
    announce("stopMusic", {});
    if (deviceOpen)
        mix->haltMusic();
}

void pauseMusic() {
    if (deviceOpen)
        mix->pauseMusic();
}

void resumeMusic() {
    if (deviceOpen)
        mix->resumeMusic();
}

void preloadMusic(const std::string& path) {
    tune(path);
}

void playEffect(const std::string& path) {
    announce("playEffect", path);
    // Plays once. With every channel busy the mixer finds none free and the effect is dropped.
    if (Mix_Chunk* chunk = effect(path))
        mix->playChannel(kEveryChannel, chunk, 0);
}

void stopEffects() {
    if (deviceOpen)
        mix->haltChannel(kEveryChannel);
}

void pauseEffects() {
    if (deviceOpen)
        mix->pause(kEveryChannel);
}

void resumeEffects() {
    if (deviceOpen)
        mix->resume(kEveryChannel);
}

void preloadEffect(const std::string& path) {
    effect(path);
}

void setObserver(Observer observer) {
    listener = std::move(observer);
}

} // namespace vork::audio
