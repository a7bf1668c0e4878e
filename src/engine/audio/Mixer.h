#pragma once

#include <SDL_mixer.h>
#include <string>

namespace vork::audio {

/// The functions of SDL's mixer that the game calls. The library is opened when the game first needs it, not with
/// the program: it brings two dozen libraries of its own, for sound formats and sound servers, whose loading would
/// hold back the first frame.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_LoadWAV) loadEffect;
    decltype(&Mix_FreeChunk) freeEffect;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
};

/// Starts opening the library on a thread of its own, while the caller goes on.
void openMixerSoon();

/// The library's functions, opening it first if need be (or waiting for `openMixerSoon`). Null when it cannot be
/// opened, with the reason in `why`.
const Mixer* mixer(std::string& why);

} // namespace vork::audio
