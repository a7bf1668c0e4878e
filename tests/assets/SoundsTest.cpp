/*
 * Decodes the baked sounds with SDL_mixer and measures loudness, joins and pitch on the samples.
 * The fixture opens an audio device first, because the mixer converts each file to the device's
 * format as it loads; `decode` then keeps one channel as a `Wave`, whose methods the tests query.
 */
#include "BakedPack.h"
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <cmath>

namespace vork::test {
namespace {

// The size of the lowest 16-bit sample: -32768 becomes -1, 16384 becomes 0.5, and 32767 stays just
// under 1.
constexpr double kFullScale = 32768;

/// The left channel of a sound as the mixer will play it, from -1 to 1.
struct Wave {
    std::vector<double> samples;
    int rate = 0;

    double seconds() const { return double(samples.size()) / rate; }

    // `at` throws beyond the end, so a sound shorter than the stretch asked for fails its test.
    double peak(size_t from, size_t count) const {
        double highest = 0;
        for (size_t i = from; i < from + count; ++i)
            highest = std::max(highest, std::abs(samples.at(i)));
        return highest;
    }

    /// How strongly a frequency sounds.
    double strengthAt(double hertz) const {
        // Correlating with both a cosine and a sine makes the result independent of where in its
        // swing the tone starts. The sums grow with the length, so compare strengths only within
        // one wave.
        double along = 0, across = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const double phase = 2 * M_PI * hertz * double(i) / rate;
            along += samples[i] * std::cos(phase);
            across += samples[i] * std::sin(phase);
        }
        return std::hypot(along, across);
    }
};

class Sounds : public BakedPack {
protected:
    Sounds() {
        // Must be set before the device opens, since SDL picks its driver then. The dummy driver
        // needs no sound hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_TRUE(audio::openDevice());
    }
    ~Sounds() override { audio::closeDevice(); }

    static Wave decode(const std::string& path) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV((files::assetRoot() / path).c_str()), Mix_FreeChunk);
        if (!chunk)
            throw std::runtime_error(path + ": " + Mix_GetError());
        Wave wave;
        int channels = 0;
        // This is the device's rate, not the file's; the loaded samples have already been
        // converted to it.
        Mix_QuerySpec(&wave.rate, nullptr, &channels);
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        // `alen` counts bytes, and the channels are interleaved: in stereo, samples 0, 2, 4 are
        // the left ones.
        for (size_t i = 0; i < chunk->alen / sizeof(Sint16); i += channels)
            wave.samples.push_back(samples[i] / kFullScale);
        return wave;
    }
};

TEST_F(Sounds, AreNeitherSilentNorClippedAndStartAtOnce) {
    for (const char* ending : {".mp3", ".ogg"}) {
        for (const std::string& path : filesEndingIn(ending)) {
            const Wave wave = decode(path);
            EXPECT_THAT(wave.peak(0, wave.samples.size()), testing::AllOf(testing::Gt(0.1), testing::Lt(0.9))) << path;
            // A twentieth of a second: 2205 samples at a rate of 44100.
            EXPECT_GT(wave.peak(0, wave.rate / 20), 0.01) << path << " starts late";
            EXPECT_LT(std::abs(wave.samples.back()), 0.01) << path << " is cut off";
        }
    }
}

TEST_F(Sounds, TunesJoinWithoutAClickOrAGap) {
    for (const char* path : {"sound/bg1.mp3", "sound/bg2.mp3"}) {
        const Wave wave = decode(path);
        EXPECT_GE(wave.seconds(), 30) << path;
        // When a tune repeats, its last sample is followed by its first, and a jump between them
        // would be heard as a click.
        EXPECT_NEAR(wave.samples.back(), wave.samples.front(), 0.01) << path;
        // An encoder's padding, if it were played, would be longer than this.
        const size_t edge = wave.rate / 200;
        EXPECT_GT(wave.peak(0, edge), 0.002) << path;
        EXPECT_GT(wave.peak(wave.samples.size() - edge, edge), 0.002) << path;
    }
}

TEST_F(Sounds, ChainNotesClimbAMajorScale) {
    constexpr double kHighC = 523.25;
    for (int number = 1; const int semitones : {0, 2, 4, 5, 7, 9, 11, 12}) {
        const Wave wave = decode("sound/" + std::to_string(number++) + ".mp3");
        // Each semitone multiplies the frequency by the twelfth root of 2. "sound/5.mp3" goes with
        // step 7: 523.25 * 2^(7/12) is about 784 Hz.
        const auto strength = [&](int step) { return wave.strengthAt(kHighC * std::exp2(step / 12.0)); };
        EXPECT_GT(strength(semitones), 3 * std::max(strength(semitones - 1), strength(semitones + 1))) << semitones;
    }
}

} // namespace
} // namespace vork::test
