/*
 * Reads a score, a stream of blank-separated words, into sounds with voices and timed notes.
 * ScoreReader hands each word to apply, which changes either the newest sound, its newest voice or
 * the settings for the notes to come. Beats become seconds as soon as a note is read, so a tempo
 * affects only the notes after it. Checks that need a complete sound run once all words have been
 * read.
 */
#include "sound/Score.h"

#include "base/Error.h"
#include "base/Words.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace vork::bake {
namespace {

// Allows for rounding, for instance in sums of thirds. It is measured in bars at a bar line and in
// seconds at the end of a loop.
constexpr double kSlack = 1e-3;
constexpr size_t kMostVoices = 16;
constexpr int kHighestKey = 127;

// The instruments that may follow "voice". "drums" is absent because beginVoice handles it
// separately.
const std::map<std::string, int> kPrograms = {
    {"celesta", 8},     {"glockenspiel", 9},  {"musicbox", 10}, {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13},  {"bells", 14},        {"guitar", 24},   {"bass", 32},       {"pizzicato", 45},
    {"harp", 46},       {"timpani", 47},      {"strings", 48},  {"trumpet", 56},    {"trombone", 57},
    {"tuba", 58},       {"mutedtrumpet", 59}, {"horn", 60},     {"brass", 61},      {"oboe", 68},
    {"bassoon", 70},    {"clarinet", 71},     {"piccolo", 72},  {"flute", 73},      {"panflute", 75},
    {"bottle", 76},     {"ocarina", 79},      {"kalimba", 108}, {"tinkle", 112},    {"agogo", 113},
    {"woodblock", 115}, {"taiko", 116},       {"tom", 117},     {"breath", 121},    {"blast", 127}};

// Names that keyOf accepts only in a drum voice; `shift` does not move them.
const std::map<std::string, int> kDrumKeys = {
    {"kick", 36},       {"rim", 37},    {"snare", 38},  {"clap", 39},     {"hat", 42},      {"crash", 49},
    {"tambourine", 54}, {"splash", 55}, {"bongo", 60},  {"lowbongo", 61}, {"conga", 63},    {"lowconga", 64},
    {"cabasa", 69},     {"shaker", 70}, {"claves", 75}, {"block", 76},    {"lowblock", 77}, {"triangle", 81}};

/// "c4" is middle C; "f#4" and "bb3" are sharp and flat.
int parsePitch(const std::string& name) {
    // The position of a letter is its distance from C in semitones, with blanks for the black
    // keys: d is 2, f is 5 and b is 11.
    constexpr std::string_view kScale = "c d ef g a b";
    const size_t step = name.empty() ? kScale.npos : kScale.find(name.front());
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // Without an accidental a name has exactly two characters, so "c44" is refused. An empty name
    // fails the first test, before back() is reached.
    if (step == kScale.npos || name.size() != (accidental ? 3u : 2u) || !std::isdigit(name.back()))
        fail("this is not a note");
    // c4 gives 12 * 5 + 0 = 60, and bb3 gives 12 * 4 + 11 - 1 = 58.
    return 12 * (name.back() - '0' + 1) + int(step) + accidental;
}

/// A number of beats, or a fraction such as "1/3".
double parseBeats(const std::string& text) {
    const size_t slash = text.find('/');
    const double beats =
        parseNumber(text.substr(0, slash)) / (slash == text.npos ? 1 : parseNumber(text.substr(slash + 1)));
    // Written as a negation so that the NaN of "0/0" fails too; "1/0" is caught as infinite.
    if (!(beats > 0) || std::isinf(beats))
        fail("a length must be positive");
    return beats;
}

class ScoreReader {
public:
    std::vector<Sound> read(const std::string& text) {
        std::istringstream words(text);
        for (std::string word, operand; words >> word; operand.clear()) {
            if (word == "sound" || word == "voice")
                words >> operand;
            within(fmt::format("{}: '{}'", sounds.empty() ? "start" : sounds.back().path, word),
                   [&] { apply(word, operand); });
            // Gathers the words of each sound with single blanks, so layout does not affect the
            // text. It must follow apply, since the word "sound" first creates the entry it is
            // added to.
            sound().text += word + " " + operand + " ";
        }
        for (const Sound& each : sounds)
            within(each.path, [&] { check(each); });
        // The sounds are moved out, so a reader serves for one score.
        return std::move(sounds);
    }

private:
    /// How notes are played until the score says otherwise; each voice starts afresh.
    struct Manner {
        double beats = 1;
        double hold = 0.95;
        int velocity = 96;
        int shift = 0;
    };

    void apply(const std::string& word, const std::string& operand) {
        if (word == "sound") {
            sounds.push_back({.path = operand});
            // Tempo and meter belong to the sound: a new voice resets the manner but keeps these
            // two.
            tempo = 120;
            meter = 4;
        } else if (word == "voice") {
            beginVoice(operand);
        } else if (word == "loop") {
            sound().loop = true;
        } else if (word == "|") {
            checkBarLine();
        } else if (const size_t equals = word.find('='); equals != word.npos) {
            setOption(word.substr(0, equals), parseNumber(word.substr(equals + 1)));
        } else {
            play(word);
        }
    }

    void beginVoice(const std::string& instrument) {
        const bool drums = instrument == "drums";
        if (!drums && !kPrograms.contains(instrument))
            fail("there is no instrument '{}'", instrument);
        if (sound().voices.size() == kMostVoices)
            fail("a sound has at most {} voices", kMostVoices);
        sound().voices.push_back({drums ? 0 : kPrograms.at(instrument), drums});
        manner = {};
    }

    void setOption(const std::string& name, double value) {
        // A tempo, meter or tail that is not positive matches no branch and fails at the end. This
        // keeps the divisions by tempo and meter valid.
        if (name == "tempo" && value > 0)
            tempo = value;
        else if (name == "meter" && value > 0)
            meter = value;
        else if (name == "gain")
            sound().gain = value;
        else if (name == "tail" && value > 0)
            sound().tail = value;
        else if (name == "reverb")
            sound().reverb = value;
        else if (name == "volume")
            voice().volume = int(value);
        else if (name == "pan")
            voice().pan = value;
        else if (name == "v")
            manner.velocity = int(value);
        else if (name == "hold")
            manner.hold = value;
        else if (name == "shift")
            manner.shift = int(value);
        else
            fail("there is no such setting");
    }

    void checkBarLine() {
        // At tempo 120 and meter 4, four notes of one beat last 2 s, and 2 * 120 / 60 / 4 is 1
        // bar. Three of them give 0.75 and fail.
        const double bars = voice().length * tempo / 60 / meter;
        if (std::abs(bars - std::round(bars)) > kSlack)
            fail("voice {} has a bar line after {:.3f} bars", sound().voices.size(), bars);
    }

    void play(const std::string& word) {
        const size_t colon = word.find(':');
        // A length stays in force until the next one, so in "c4:2 d4" both notes last two beats.
        if (colon != word.npos)
            manner.beats = parseBeats(word.substr(colon + 1));
        const double seconds = manner.beats * 60 / tempo;
        std::istringstream chord(word.substr(0, colon));
        for (std::string name; std::getline(chord, name, '+');) {
            if (name == "r")
                continue;
            const size_t arrow = name.find('>');
            const int key = keyOf(name.substr(0, arrow));
            // The glide is relative to the starting key: "c4>e4" has key 60 and glide 4.
            const int glide = arrow == name.npos ? 0 : keyOf(name.substr(arrow + 1)) - key;
            // The notes of a chord share one start because the voice's length grows only after the
            // loop. `hold` shortens the sound, not the time: at tempo 120 a beat advances by 0.5 s
            // but sounds for 0.475 s by default.
            voice().notes.push_back({voice().length, seconds * manner.hold, key, manner.velocity, glide});
        }
        voice().length += seconds;
    }

    int keyOf(const std::string& name) {
        const int key =
            voice().drums && kDrumKeys.contains(name) ? kDrumKeys.at(name) : parsePitch(name) + manner.shift;
        // Tested after the shift, which can push a valid name out of range.
        if (key < 0 || key > kHighestKey)
            fail("the note is out of range");
        return key;
    }

    static void check(const Sound& sound) {
        if (!sound.path.ends_with(".mp3") && !sound.path.ends_with(".ogg"))
            fail("a sound is an .mp3 or an .ogg file");
        for (int number = 1; const Voice& voice : sound.voices) {
            // The longest voice sets the length of the loop, and the others must fill it, with
            // rests if need be.
            if (sound.loop && voice.length < sound.length() - kSlack)
                fail("voice {} lasts {:.2f} s, but the loop {:.2f} s", number, voice.length, sound.length());
            ++number;
        }
    }

    Sound& sound() {
        // The reference is valid only until another sound is added, so callers fetch it anew each
        // time.
        if (sounds.empty())
            fail("a score begins with 'sound' and a path");
        return sounds.back();
    }

    Voice& voice() {
        if (sound().voices.empty())
            fail("this must follow 'voice' and an instrument");
        return sound().voices.back();
    }

    std::vector<Sound> sounds;
    double tempo = 0;
    double meter = 0;
    Manner manner;
};

} // namespace

double Sound::length() const {
    double longest = 0;
    // Rests at the end of a voice count, the tail does not, and a sound without voices has length
    // 0.
    for (const Voice& voice : voices)
        longest = std::max(longest, voice.length);
    return longest;
}

std::vector<Sound> parseScore(const std::string& text) {
    return ScoreReader().read(text);
}

} // namespace vork::bake
