#include "base/Error.h"
#include "sound/Samples.h"

#include <algorithm>

namespace vork::bake {
namespace {

// In decibels below full scale. Music lies well under the effects, and the ceiling leaves room for overlaps.
constexpr double kEffectLoudness = -18.5;
constexpr double kMusicLoudness = -28;
constexpr double kCeiling = -3.5;

constexpr double kEarWindow = 0.2; ///< seconds over which the ear sums a short sound
constexpr double kEdgeFade = 0.002;
constexpr float kSilence = 1e-4f;

double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

/// The RMS of the loudest stretch of `window` samples. Deep bass counts for less, as it does to the ear.
double loudness(const Samples& samples, size_t window) {
    constexpr double kBassFollow = 0.014; // about 100 Hz
    std::vector<double> energyUpTo{0};
    double bass[kChannels] = {};
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double heard = samples[i] - bass[i % kChannels];
        bass[i % kChannels] += heard * kBassFollow;
        energyUpTo.push_back(energyUpTo.back() + heard * heard);
        loudest = std::max(loudest, energyUpTo.back() - energyUpTo[i < window ? 0 : i + 1 - window]);
    }
    return std::sqrt(loudest / double(window));
}

template <class Iterator>
void fadeFrom(Iterator edge, size_t length) {
    for (size_t i = 0; i < length; ++i)
        edge[i] *= float(i) / float(length);
}

void foldTail(Samples& samples, size_t loopLength) {
    for (size_t i = loopLength; i < samples.size(); ++i)
        samples[i % loopLength] += samples[i];
    samples.resize(loopLength);
}

} // namespace

Samples master(Samples samples, const Sound& sound) {
    if (std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < kSilence; }))
        fail("the sound is silent");
    fadeFrom(samples.rbegin(), samplesIn(sound.tail));
    if (sound.loop) {
        foldTail(samples, samplesIn(sound.length()));
        // Lossy coding cannot keep the two ends exactly level, so they meet at zero, just before the downbeat.
        const size_t edge = std::min(samplesIn(kEdgeFade), samples.size());
        fadeFrom(samples.begin(), edge);
        fadeFrom(samples.rbegin(), edge);
    }

    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double wanted = amplitude((sound.loop ? kMusicLoudness : kEffectLoudness) + sound.gain);
    const double heard = loudness(samples, sound.loop ? samples.size() : samplesIn(kEarWindow));
    const auto gain = float(std::min(wanted / heard, amplitude(kCeiling) / std::max(-lowest, highest)));
    for (float& sample : samples)
        sample *= gain;
    return samples;
}

} // namespace vork::bake
