// Any bytes as a document's save, its previous copy and the copy from the last start, and which the game goes on with.

#include "Fuzzing.h"
#include "platform/desktop/SaveChoice.h"

#include <algorithm>

using namespace vork;
using saves::Choice;
using saves::Found;
using saves::Judged;

namespace {

constexpr const char* kDocuments[] = {"userinfo4_6", "levelCount", "mapinfo4_1", "settings"};

Found takeFile(fuzz::Bytes& bytes, bool last) {
    switch (bytes.takeInRange(0, 3)) {
    case 0: return {};
    case 1: return {.state = Found::State::Unfit, .fault = "It is a folder, not a file."};
    default: return {.state = Found::State::Present, .bytes = last ? bytes.takeRest() : bytes.takeText()};
    }
}

bool isUsable(const Judged& judged) {
    return judged.verdict == Judged::Verdict::Sound || judged.verdict == Judged::Verdict::Repaired;
}

} // namespace

void fuzz::choice(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const saves::Rules rules = saves::rulesFor(bytes.pick(kDocuments));
    const Found copyFile = takeFile(bytes, false);
    const Found startFile = takeFile(bytes, false);
    const Found saveFile = takeFile(bytes, true);
    const Judged save = saves::judge(rules, saveFile);
    const Judged copy = saves::judge(rules, copyFile);
    const Judged start = saves::judge(rules, startFile);
    const Choice choice = saves::choose(rules, save, copy, start);

    const auto isSetAside = [](const Judged& judged) {
        return judged.verdict == Judged::Verdict::Repaired || judged.verdict == Judged::Verdict::Damaged;
    };
    require(choice.setAsideSave == isSetAside(save) && choice.setAsideCopy == isSetAside(copy) &&
                choice.setAsideStart == isSetAside(start),
            "every file that is not sound is set aside, and no other");
    require(choice.notice.empty() ==
                (!choice.setAsideSave && !choice.setAsideCopy && !choice.setAsideStart && !choice.rewriteSave),
            "the player is told whenever something is set aside, repaired or restored");
    // The copy from the last start counts only when it is sound and the previous copy is not.
    const bool startCounts = start.verdict == Judged::Verdict::Sound && copy.verdict != Judged::Verdict::Sound;

    if (save.verdict == Judged::Verdict::Sound) {
        require(choice.source == Choice::Source::Save && choice.members == save.members && !choice.rewriteSave,
                "a sound save wins as it stands");
    } else if (isUsable(save) || isUsable(copy) || startCounts) {
        const long long further = std::max(
            {isUsable(save) ? save.progress : 0, isUsable(copy) ? copy.progress : 0, startCounts ? start.progress : 0});
        const Judged& chosen = choice.source == Choice::Source::Save   ? save
                               : choice.source == Choice::Source::Copy ? copy
                                                                       : start;
        require(choice.source != Choice::Source::Nothing && chosen.progress == further && choice.rewriteSave,
                "the furthest progress that can be used wins, and becomes the save");
        require(!choice.saveMayBeCopied || chosen.verdict == Judged::Verdict::Sound,
                "only a sound and unrepaired document may become the copy");
    } else {
        require(choice.source == Choice::Source::Nothing && !choice.rewriteSave, "nothing unsound is played on");
    }

    if (choice.source != Choice::Source::Nothing) {
        const Judged again =
            saves::judge(rules, {.state = Found::State::Present, .bytes = saves::write(rules, choice.members)});
        require(again.verdict == Judged::Verdict::Sound && again.members == choice.members,
                "what is chosen reads sound at the next start, so the player is told only once");
    }
}
