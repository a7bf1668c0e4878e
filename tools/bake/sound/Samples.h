#pragma once

#include "sound/Score.h"

#include <cmath>

namespace vork::bake {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

/// Left and right in turn, from -1 to 1.
using Samples = std::vector<float>;

inline size_t samplesIn(double seconds) {
    return size_t(std::lround(seconds * kSampleRate)) * kChannels;
}

/// Plays the sound, with its tail, on the instruments of the sound font.
Samples synthesize(const Sound& sound, const std::string& soundFont);

/// Brings the sound to the common loudness and cleans its ends. A loop's tail is folded over its beginning.
Samples master(Samples samples, const Sound& sound);

/// The bytes of the MP3 or Ogg file that the path names.
std::string encodeSound(const Samples& samples, const std::string& path);

} // namespace vork::bake
