#pragma once

#include <string>
#include <vector>

namespace vork::bake {

struct Note {
    double start = 0, length = 0; ///< seconds
    int key = 0;
    int velocity = 0;
    int glide = 0; ///< semitones by which the pitch slides while the note lasts
};

/// One instrument's line.
struct Voice {
    int program = 0; ///< General MIDI, from 0
    bool drums = false;
    int volume = 100;
    double pan = 0; ///< -1 is left, 1 is right
    std::vector<Note> notes;
    double length = 0; ///< seconds, with any closing rest
};

struct Sound {
    std::string path;
    bool loop = false;
    double gain = 0;   ///< decibels against the common loudness
    double tail = 0.5; ///< seconds for which the last notes may ring on
    double reverb = 0.3;
    std::vector<Voice> voices;
    std::string text; ///< the words that it was read from

    double length() const;
};

/// Reads the sounds of a score (docs/ASSETS.md) whose template tags have been expanded.
std::vector<Sound> parseScore(const std::string& text);

} // namespace vork::bake
