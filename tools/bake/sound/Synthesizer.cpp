/*
 * Plays a sound's voices through FluidSynth into a buffer of samples, without an audio device.
 * Each voice gets its own channel, and its notes become timed events in one list for all channels.
 * Once the list is sorted by time, synthesize renders up to each event, lets it happen and goes
 * on. Start-up is serialized by a lock, while rendering runs outside it.
 */
#include "base/Error.h"
#include "sound/Samples.h"

#include <algorithm>
#include <fluidsynth.h>
#include <functional>
#include <memory>
#include <mutex>

namespace vork::bake {
namespace {

enum Controller { kVolume = 7, kPan = 10, kReverbSend = 91 };

constexpr int kDrumBank = 128;
constexpr int kBendCentre = 8192;
constexpr int kBendRange = 36; ///< semitones
constexpr double kGlideStep = 0.004;

struct Event {
    double time;
    std::function<void()> happen;
};

void setUp(fluid_synth_t* synth, int font, int channel, const Voice& voice, double reverb) {
    fluid_synth_set_channel_type(synth, channel, voice.drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
    if (fluid_synth_program_select(synth, channel, font, voice.drums ? kDrumBank : 0, voice.program) != FLUID_OK)
        fail("the sound font lacks the instrument of voice {}", channel + 1);
    fluid_synth_cc(synth, channel, kVolume, std::clamp(voice.volume, 0, 127));
    fluid_synth_cc(synth, channel, kPan, std::clamp(int(64 + 63 * voice.pan), 0, 127));
    fluid_synth_cc(synth, channel, kReverbSend, std::clamp(int(127 * reverb), 0, 127));
    fluid_synth_pitch_wheel_sens(synth, channel, kBendRange);
}

void schedule(fluid_synth_t* synth, int channel, const Note& note, std::vector<Event>& events) {
    const auto bendAt = [&](double elapsed) {
        const double semitones = note.glide * elapsed / note.length;
        // With a range of 36 semitones, a glide of 12 is at 6 halfway through, which gives 8192 *
        // (1 + 6 / 36) = 9557. The clamp holds a slide that reaches 36 or more at 16383, the
        // highest bend.
        const int bend = std::clamp(int(kBendCentre * (1 + semitones / kBendRange)), 0, 2 * kBendCentre - 1);
        events.push_back({note.start + elapsed, [=] { fluid_synth_pitch_bend(synth, channel, bend); }});
    };
    // Puts the wheel back to the centre, since an earlier glide leaves the channel bent.
    bendAt(0);
    events.push_back(
        {note.start, [=] { fluid_synth_noteon(synth, channel, note.key, std::clamp(note.velocity, 1, 127)); }});
    for (double elapsed = kGlideStep; note.glide != 0 && elapsed < note.length; elapsed += kGlideStep)
        bendAt(elapsed);
    events.push_back({note.start + note.length, [=] { fluid_synth_noteoff(synth, channel, note.key); }});
}

/// FluidSynth's start-up and its store of loaded fonts are shared by all threads.
std::mutex sharedState;

struct Closer {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};

} // namespace

Samples synthesize(const Sound& sound, const std::string& soundFont) {
    std::unique_lock starting(sharedState);
    // An empty list registers no audio driver; this must come before the first settings are made.
    const char* noAudioDrivers[] = {nullptr};
    fluid_audio_driver_register(noAudioDrivers);
    const std::unique_ptr<fluid_settings_t, Closer> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Declared after the settings, so it is destroyed before them; the synthesizer uses them while
    // it lives.
    const std::unique_ptr<fluid_synth_t, Closer> synth(new_fluid_synth(settings.get()));
    const int font =
        fluid_is_soundfont(soundFont.c_str()) ? fluid_synth_sfload(synth.get(), soundFont.c_str(), 0) : FLUID_FAILED;
    if (font == FLUID_FAILED)
        fail("cannot load the sound font '{}' of pack.json", soundFont);
    starting.unlock();

    std::vector<Event> events;
    for (int channel = 0; const Voice& voice : sound.voices) {
        setUp(synth.get(), font, channel, voice, sound.reverb);
        for (const Note& note : voice.notes)
            schedule(synth.get(), channel, note, events);
        ++channel;
    }
    // Stability keeps a note's opening bend ahead of its note-on at the same time.
    std::ranges::stable_sort(events, {}, &Event::time);

    Samples samples(samplesIn(sound.length()) + samplesIn(sound.tail));
    size_t done = 0;
    const auto playUntil = [&](size_t end) {
        float* out = samples.data() + done;
        // Positions count floats, hence the division into frames; left and right are interleaved.
        fluid_synth_write_float(synth.get(), int((end - done) / kChannels), out, 0, kChannels, out, 1, kChannels);
        done = end;
    };
    for (const Event& event : events) {
        // Sorted times keep the end from falling behind what is done, which would wrap the
        // unsigned difference. An event past the buffer happens without further output.
        playUntil(std::min(samplesIn(event.time), samples.size()));
        event.happen();
    }
    playUntil(samples.size());
    return samples;
}

} // namespace vork::bake
