// Any bytes as a document's save, its previous copy and the copy from the last start, and which the game goes on with.

#include "Fuzzing.h"
#include "data/StringMap.h"
#include "engine/files/RapidJson.h"
#include "platform/desktop/SaveChoice.h"

#include <algorithm>
#include <limits>

using namespace vork;
using saves::Choice;
using saves::Found;
using saves::Judged;
using Verdict = Judged::Verdict;
using fuzz::require;

namespace {

constexpr const char* kDocuments[] = {"userinfo4_6", "levelCount", "mapinfo4_1", "settings"};
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

Found takeFile(fuzz::Bytes& bytes, bool last) {
    switch (bytes.takeInRange(0, 3)) {
    case 0: return {};
    case 1: return {.state = Found::State::Unfit, .fault = "It is a folder, not a file."};
    default: return {.state = Found::State::Present, .bytes = last ? bytes.takeRest() : bytes.takeText()};
    }
}

bool isUsable(const Judged& judged) {
    return judged.verdict == Verdict::Sound || judged.verdict == Verdict::Repaired;
}

/// The JSON object that the file begins with, read with the parser alone, apart from the game's judging; null when it
/// begins with none. What follows it does not count.
rapidjson::Document objectIn(const Found& file) {
    const std::string_view bytes = file.bytes;
    const std::string_view text = bytes.starts_with(kByteOrderMark) ? bytes.substr(3) : bytes;
    rapidjson::Document document;
    constexpr unsigned kLeading = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag;
    if (document.Parse<kLeading>(text.data(), text.size()).HasParseError() || !document.IsObject())
        document.SetNull();
    return document;
}

std::string whole(const rapidjson::Value& text) {
    return {text.GetString(), text.GetStringLength()};
}

/// The texts of the file's members, whole; of two with one name, the first.
StringMap textsIn(const Found& file) {
    StringMap texts;
    const rapidjson::Document document = objectIn(file);
    if (document.IsObject())
        for (const auto& member : document.GetObject())
            if (member.value.IsString())
                texts.emplace(whole(member.name), whole(member.value));
    return texts;
}

/// The highest level that the file holds in any member of that name, each read as the game reads a number; 0 for
/// none.
long long levelHeld(const Found& file, const std::string& progress) {
    long long highest = 0;
    const rapidjson::Document document = objectIn(file);
    if (document.IsObject())
        for (const auto& member : document.GetObject())
            if (whole(member.name) == progress && member.value.IsString())
                highest = std::max<long long>(highest, toInt(whole(member.value)));
    return highest;
}

/// Below every progress, which may be negative where it is a sum of amounts.
constexpr long long kNoProgress = std::numeric_limits<long long>::min();

/// How far a document that is judged got, if it may be used.
long long progressOf(const Judged& judged) {
    return isUsable(judged) ? judged.progress : kNoProgress;
}

long long soundProgressOf(const Judged& judged) {
    return judged.verdict == Verdict::Sound ? judged.progress : kNoProgress;
}

/// A document's three files, as the disk gave them and as the game judged them.
struct Files {
    saves::Rules rules;
    Found saveFile;
    Found copyFile;
    Found startFile;
    Judged save;
    Judged copy;
    Judged start;

    const Judged& chosen(const Choice& choice) const {
        return choice.source == Choice::Source::Save ? save : choice.source == Choice::Source::Copy ? copy : start;
    }
};

/// Which file wins, and what becomes of the others.
void requireChoosing(const Files& files, const Choice& choice) {
    const auto& [rules, saveFile, copyFile, startFile, save, copy, start] = files;
    const auto isSetAside = [](const Judged& judged) {
        return judged.verdict == Verdict::Repaired || judged.verdict == Verdict::Damaged;
    };
    require(choice.setAsideSave == isSetAside(save) && choice.setAsideCopy == isSetAside(copy) &&
                choice.setAsideStart == isSetAside(start),
            "every file that is not sound is set aside, and no other");
    require(choice.notice.empty() ==
                (!choice.setAsideSave && !choice.setAsideCopy && !choice.setAsideStart && !choice.rewriteSave),
            "the player is told whenever something is set aside, repaired or restored");
    // The copy from the last start counts only when it is sound.
    const long long further = std::max({progressOf(save), progressOf(copy), soundProgressOf(start)});
    const Judged& chosen = files.chosen(choice);
    if (save.verdict == Verdict::Sound) {
        require(choice.source == Choice::Source::Save && choice.members == save.members && !choice.rewriteSave,
                "a sound save wins as it stands");
    } else if (further != kNoProgress) {
        require(choice.source != Choice::Source::Nothing && chosen.progress == further && choice.rewriteSave,
                "the furthest progress that can be used wins, and becomes the save");
        require(chosen.verdict == Verdict::Sound ||
                    std::max(soundProgressOf(copy), soundProgressOf(start)) < chosen.progress,
                "a repaired document wins only over those that got less far");
        require(!choice.saveMayBeCopied || chosen.verdict == Verdict::Sound,
                "only a sound and unrepaired document may become the copy");
    } else {
        require(choice.source == Choice::Source::Nothing && !choice.rewriteSave, "nothing unsound is played on");
    }
}

/// How far what is chosen got, against how far the files got.
void requireProgress(const Files& files, const Choice& choice) {
    const auto& [rules, saveFile, copyFile, startFile, save, copy, start] = files;
    if (choice.source != Choice::Source::Nothing) {
        const Judged again =
            saves::judge(rules, {.state = Found::State::Present, .bytes = saves::write(rules, choice.members)});
        require(again.verdict == Judged::Verdict::Sound && again.members == choice.members,
                "what is chosen reads sound at the next start, so the player is told only once");
        // A level is checked below, from the bytes; a document without one is measured as a whole.
        if (rules.progress.empty()) {
            require(again.progress <= std::max({progressOf(save), progressOf(copy), progressOf(start)}),
                    "what is chosen holds no more than the files held");
            require(save.verdict == Verdict::Sound ||
                        again.progress >= std::max(soundProgressOf(copy), soundProgressOf(start)),
                    "what is chosen for a save that is not sound holds no less than a sound copy");
        }
    }
    if (rules.progress.empty())
        return;
    // The level played on, read from the files' bytes apart from the judging: a new player begins at the first.
    const long long level =
        choice.source == Choice::Source::Nothing ? 1 : toInt(textOf(choice.members, rules.progress));
    const long long highest = std::max({1LL, levelHeld(saveFile, rules.progress), levelHeld(copyFile, rules.progress),
                                        levelHeld(startFile, rules.progress)});
    require(level >= 1 && level <= highest, "the level played on is never above the highest that any file holds");
    if (save.verdict != Verdict::Sound)
        for (const auto& [judged, file] : {std::pair{&copy, &copyFile}, {&start, &startFile}})
            require(judged->verdict != Verdict::Sound || level >= levelHeld(*file, rules.progress),
                    "the level played on for a save that is not sound is never below that of a sound copy");
}

} // namespace

void fuzz::choice(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    Files files{.rules = saves::rulesFor(bytes.pick(kDocuments))};
    files.copyFile = takeFile(bytes, false);
    files.startFile = takeFile(bytes, false);
    files.saveFile = takeFile(bytes, true);
    files.save = saves::judge(files.rules, files.saveFile);
    files.copy = saves::judge(files.rules, files.copyFile);
    files.start = saves::judge(files.rules, files.startFile);
    if (!files.rules.isLines)
        for (const auto& [judged, file] : {std::pair{&files.save, &files.saveFile},
                                           {&files.copy, &files.copyFile},
                                           {&files.start, &files.startFile}})
            require(judged->verdict != Verdict::Sound || judged->members == textsIn(*file),
                    "a sound document is played on with every text of its file, whole");

    const Choice choice = saves::choose(files.rules, files.save, files.copy, files.start);
    requireChoosing(files, choice);
    requireProgress(files, choice);
}
