#pragma once

#include "data/StringMap.h"
#include "host/Json.h"

#include <cstddef>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Which of the copies of a document the game goes on with, judged from their bytes alone.
namespace vork::saves {

/// The most that a file of the store may hold to be read; a larger one is not. Small enough to read whole.
inline constexpr std::size_t kLargestSave = 32 << 20;
/// The most that the game takes of a document, as it writes it, and so the most that it writes: far below what is
/// read, and some hundred times what a save holds after every level.
inline constexpr std::size_t kLargestDocument = 1 << 20;

/// What the game itself writes in a document, beyond one JSON object of text members, each given once.
struct Rules {
    /// Its file in the save folder.
    std::string file;
    /// Lines of a name and a whole number, rather than JSON.
    bool isLines = false;
    /// What the player is told it is, and what happens when no copy of it can be used.
    std::string title = "your saved levels";
    std::string afresh = "it starts afresh";
    /// The member that holds how far the player got, as a whole number of at least 1; empty for none.
    std::string progress;
    /// What the game goes on with in place of a member's text that the game could not have written; nothing when the
    /// text may stand.
    std::optional<std::string> (*mendAmount)(const std::string& member, const std::string& text) = nullptr;
    /// How far a document without a progress member got: how many members it holds, unless this says otherwise.
    long long (*measure)(const StringMap& members) = nullptr;
    /// The members that the game reads; the others are left out as the document is read. Every one when empty.
    json::Keeps keeps;
};

/// Of the document saved under that name. "settings" is the host's own, in lines.
Rules rulesFor(std::string_view document);

/// The file's bytes, in the form of the document, in at most `kLargestDocument` bytes: when the members need more, the
/// longest of them are left out (the progress never), and their names added to `leftOut`.
std::string write(const Rules& rules, const StringMap& members, std::vector<std::string>* leftOut = nullptr);

/// What the player is told when a document that the game holds has grown too large to be written whole.
std::string tooLargeNotice(const Rules& rules);

/// A file as the disk gave it.
struct Found {
    enum class State { Missing, Present, Unfit };
    State state = State::Missing;
    /// When present.
    std::string bytes;
    /// When unfit to be read: why, as a sentence.
    std::string fault;
};

struct Judged {
    /// Repaired: a few members were bad; those that are no text are left out, so that they count as missing, and the
    /// others are read as the game reads a number. Damaged: not to be used.
    enum class Verdict { Missing, Sound, Repaired, Damaged };
    Verdict verdict = Verdict::Missing;
    /// When sound or repaired.
    StringMap members;
    /// The value of the progress member, or the document's measure.
    long long progress = 0;
    /// When repaired or damaged: what is wrong, as a sentence.
    std::string fault;
    /// When repaired: whether values were mended, rather than only parts that the game cannot use left out.
    bool isMended = false;
};

Judged judge(const Rules& rules, const Found& file);

struct Choice {
    enum class Source { Nothing, Save, Copy, Start };
    Source source = Source::Nothing;
    /// What the game goes on with.
    StringMap members;
    /// Each file that is not sound is kept aside under a new name.
    bool setAsideSave = false;
    bool setAsideCopy = false;
    bool setAsideStart = false;
    /// The save is to be replaced by the members before the game goes on.
    bool rewriteSave = false;
    /// Whether the save, once chosen, may become the previous copy: only a sound and unrepaired one may.
    bool saveMayBeCopied = true;
    /// For the player, in plain words; empty when there is nothing to tell. Whoever sets the files aside says that
    /// they are kept.
    std::string notice;
};

/// The newest sound progress wins: the save when it is sound, else whichever went furthest of the repaired save, the
/// previous copy and a sound copy kept when the last game began. Of those that went as far, a sound one wins over a
/// repaired one, and else the newest.
Choice choose(const Rules& rules, const Judged& save, const Judged& copy, const Judged& start = {});

} // namespace vork::saves
