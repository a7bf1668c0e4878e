/*
 * Tests the two halves of sound baking: parseScore, which turns score text into timed notes, and
 * `master`, which sets the level of finished samples and closes loops. The mastering tests use
 * synthetic tones, so no instrument is involved.
 */
#include "Baking.h"
#include "sound/Samples.h"

namespace vork::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Samples are interleaved, so the integer division gives all channels of one moment the same
// value.
Samples tone(double seconds, float level) {
    Samples samples(samplesIn(seconds));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = level * std::sin(float(i / kChannels) * 0.2f);
    return samples;
}

TEST(Score, PlacesNotesInTime) {
    // At tempo 60 a beat lasts one second. A length stays in force until the next: c4:1/2 takes
    // half a beat and so does the rest, which puts the chord at 1. It lasts 3 and ends at 4, where
    // the bar line is allowed. Then b4 is 71, raised to 73 by the shift, and slides 12 down to b3.
    // It inherits length 3, so the sound ends at 7. The drums start at 0 again, with hold 0.5
    // halving the kick.
    const auto sounds = parseScore("sound a.mp3 tempo=60 voice flute hold=1 v=50 c4:1/2 r bb3+f#5:3 | shift=2 b4>b3 "
                                   "voice drums hold=0.5 kick");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_THAT(sounds[0].voices.at(0).notes, ElementsAre(FieldsAre(0, 0.5, 60, 50, 0), FieldsAre(1, 3, 58, 50, 0),
                                                          FieldsAre(1, 3, 78, 50, 0), FieldsAre(4, 3, 73, 50, -12)));
    EXPECT_THAT(sounds[0].voices.at(1).notes, ElementsAre(FieldsAre(0, 0.5, 36, 96, 0)));
    EXPECT_EQ(sounds[0].length(), 7);
}

TEST(Score, FaultsAreNamed) {
    // Three beats before a bar line are 0.750 of a bar of four. Without a tempo, three beats last
    // 1.50 s, and a loop refuses voices of unequal length.
    expectErrors("sound/a.score", {
                                      {"c4", "begins with 'sound'"},
                                      {"sound a.wav", "an .mp3 or an .ogg"},
                                      {"sound a.mp3 voice kazoo", "no instrument 'kazoo'"},
                                      {"sound a.mp3 voice flute h4", "a.mp3: 'h4': this is not a note"},
                                      {"sound a.mp3 voice flute c4:1/0", "must be positive"},
                                      {"sound a.mp3 voice flute c4:3 |", "after 0.750 bars"},
                                      {"sound a.mp3 loop voice flute c4:4 voice bass c2:3", "voice 2 lasts 1.50 s"},
                                  });
}

TEST(Mastering, EvensLoudnessButNeverClips) {
    const Sound effect{.tail = 0.1};
    // The inputs differ in level by a factor of 300, yet their peaks must come out within 0.001 of
    // each other.
    EXPECT_NEAR(std::ranges::max(master(tone(1, 0.01f), effect)), std::ranges::max(master(tone(1, 3), effect)), 1e-3);
    // One sample is 500 times louder than the tone around it. Raising the tone to normal loudness
    // would drive this peak out of range, so the peak has to hold the gain back.
    Samples click = tone(1, 0.001f);
    click[100] = -0.5f;
    EXPECT_GT(std::ranges::min(master(click, effect)), -0.9f);
}

TEST(Mastering, FoldsALoopsTailOverItsBeginning) {
    // One second of silence, then half a second of tone that lies past the loop's length of 1. The
    // result must be one second long, and any sound in its first tenth can only have come from the
    // folded tail.
    Samples ringing(samplesIn(1));
    std::ranges::copy(tone(0.5, 0.1f), std::back_inserter(ringing));
    const Samples loop = master(ringing, {.loop = true, .tail = 0.5, .voices = {{.length = 1}}});
    ASSERT_EQ(loop.size(), samplesIn(1));
    EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + samplesIn(0.1)), 0.01f);
}

} // namespace
} // namespace vork::bake
