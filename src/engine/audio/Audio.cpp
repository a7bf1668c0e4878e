#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace vork::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kLoopForever = -1;

template <class Sound>
using Library = std::map<std::string, std::shared_ptr<Sound>>;

bool deviceOpen = false;
Library<Mix_Music> tunes;
Library<Mix_Chunk> effects;
Observer listener;

/// Keeps standard error shut while it lives. The sound libraries that SDL tries one by one write a page of their
/// own errors there on a machine without a sound card; the game says what matters in one line of its log.
class QuietStandardError {
public:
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
Sound* load(Library<Sound>& library, const std::string& path, Sound* (*decode)(const char*), void (*release)(Sound*)) {
    if (const auto found = library.find(path); found != library.end())
        return found->second.get();
    if (!files::require(path) || !deviceOpen)
        return nullptr;
    Sound* sound = decode((files::assetRoot() / path).c_str());
    if (!sound)
        files::reportMalformed(path, Mix_GetError());
    library[path] = sound ? std::shared_ptr<Sound>(sound, release) : nullptr;
    return sound;
}

Mix_Music* tune(const std::string& path) {
    return load(tunes, path, Mix_LoadMUS, Mix_FreeMusic);
}

Mix_Chunk* effect(const std::string& path) {
    return load<Mix_Chunk>(
        effects, path, [](const char* file) { return Mix_LoadWAV(file); }, Mix_FreeChunk);
}

} // namespace

bool openDevice() {
    if (deviceOpen)
        return true;
    {
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            deviceOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
            if (deviceOpen)
                Mix_AllocateChannels(kEffectChannels);
            else
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!deviceOpen)
        log::info(std::string("playing without sound: ") + SDL_GetError());
    return deviceOpen;
}

void closeDevice() {
    if (!deviceOpen)
        return;
    deviceOpen = false;
    Mix_HaltMusic();
    Mix_HaltChannel(kEveryChannel);
    tunes.clear();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(const std::string& path) {
    announce("playMusic", path);
    if (Mix_Music* music = tune(path))
        Mix_PlayMusic(music, kLoopForever);
}

void stopMusic() {
    announce("stopMusic", {});
    if (deviceOpen)
        Mix_HaltMusic();
}

void pauseMusic() {
    if (deviceOpen)
        Mix_PauseMusic();
}

void resumeMusic() {
    if (deviceOpen)
        Mix_ResumeMusic();
}

void preloadMusic(const std::string& path) {
    tune(path);
}

void playEffect(const std::string& path) {
    announce("playEffect", path);
    if (Mix_Chunk* chunk = effect(path))
        Mix_PlayChannel(kEveryChannel, chunk, 0);
}

void stopEffects() {
    if (deviceOpen)
        Mix_HaltChannel(kEveryChannel);
}

void pauseEffects() {
    if (deviceOpen)
        Mix_Pause(kEveryChannel);
}

void resumeEffects() {
    if (deviceOpen)
        Mix_Resume(kEveryChannel);
}

void preloadEffect(const std::string& path) {
    effect(path);
}

void setObserver(Observer observer) {
    listener = std::move(observer);
}

} // namespace vork::audio
