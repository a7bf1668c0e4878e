/*
 * Opens the sound library at run time and looks its functions up by name. openMixerSoon does this
 * on another thread, and mixer collects the result or does the work itself. The outcome, failure
 * included, is kept in opened, so there is no second try. Neither that variable nor opening has a
 * lock: call both functions from one thread.
 */
#include "engine/audio/Mixer.h"

#include <dlfcn.h>
#include <future>
#include <optional>
#include <stdexcept>

namespace vork::audio {
namespace {

struct Opened {
    std::optional<Mixer> functions;
    std::string why;
};

Opened open() {
    // Kept open to the end of the program, as a library linked to it would be.
    void* library = dlopen(VORK_SOUND_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {std::nullopt, dlerror()};
    std::string missing;
    // Takes the function type from the field it fills, so the cast always matches, and remembers
    // the first name not found.
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function && missing.empty())
            missing = name;
    };
    Mixer mixer{};
    find(mixer.openAudio, "Mix_OpenAudio");
    find(mixer.allocateChannels, "Mix_AllocateChannels");
    find(mixer.closeAudio, "Mix_CloseAudio");
    find(mixer.quit, "Mix_Quit");
    find(mixer.loadMusic, "Mix_LoadMUS");
    find(mixer.freeMusic, "Mix_FreeMusic");
    find(mixer.loadEffect, "Mix_LoadWAV");
    find(mixer.freeEffect, "Mix_FreeChunk");
    find(mixer.playMusic, "Mix_PlayMusic");
    find(mixer.haltMusic, "Mix_HaltMusic");
    find(mixer.pauseMusic, "Mix_PauseMusic");
    find(mixer.resumeMusic, "Mix_ResumeMusic");
    find(mixer.playChannel, "Mix_PlayChannel");
    find(mixer.haltChannel, "Mix_HaltChannel");
    find(mixer.pause, "Mix_Pause");
    find(mixer.resume, "Mix_Resume");
    // One missing function rejects the whole library, so callers need not test single pointers.
    if (!missing.empty())
        return {std::nullopt, std::string(VORK_SOUND_LIBRARY) + " has no " + missing};
    return {mixer, {}};
}

std::future<Opened> opening;
std::optional<Opened> opened;

} // namespace

void openMixerSoon() {
    if (!opened && !opening.valid())
        opening = std::async(std::launch::async, open);
}

const Mixer* mixer(std::string& why) {
    if (!opened)
        opened = opening.valid() ? opening.get() : open();
    why = opened->why;
    return opened->functions ? &*opened->functions : nullptr;
}

} // namespace vork::audio
