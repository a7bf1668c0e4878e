#include "platform/desktop/SaveChoice.h"

#include "data/SettingKeys.h"
#include "data/UserKeys.h"
#include "host/Json.h"
#include "host/JsonUtils.h"
#include "host/ResManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace vork::saves {
namespace {

using Verdict = Judged::Verdict;

constexpr char kRestoredNotice[] = "{} could not be read, so {} was loaded.";
constexpr char kRepairedNotice[] = "Some values in {} made no sense and have been mended.";
constexpr char kLeftOutNotice[] = "Parts of {} that the game could not use have been left out.";
constexpr char kTooLargeNotice[] = "{} grew larger than the game keeps, so its longest values were left out.";
constexpr char kFurtherCopyNotice[] = "Some values in {} made no sense, so {}, which {}, was loaded.";
constexpr char kUnusableCopyNotice[] = "Parts of {} could not be used, so {}, which {}, was loaded.";
constexpr char kLostNotice[] = "{} could not be read, so {}.";
constexpr char kMissingNotice[] = "{} was missing, so {} was loaded.";
constexpr char kCopyNotice[] = "The copy before {} could not be read.";
constexpr char kStartNotice[] = "The copy of {} kept when the last game began could not be read.";
constexpr char kCopyName[] = "the copy before it";
constexpr char kStartName[] = "the copy kept when the last game began";

std::optional<std::string> mendPlayerAmount(const std::string& member, const std::string& text) {
    const UserKey* key = findStorageKey(member);
    return key ? key->mendedAmount(text) : std::nullopt;
}

std::optional<std::string> mendAnyAmount(const std::string&, const std::string& text) {
    return mendedAmount(text);
}

/// Every game played counts.
long long sumOfAmounts(const StringMap& members) {
    long long sum = 0;
    for (const auto& [name, value] : members)
        sum += std::atoll(value.c_str());
    return sum;
}

using json::quoted;

/// Each document is read as the game's reader of it reads it.
json::Keeps takenBy(ReaderType reader) {
    return [reader](std::string_view name) { return JsonUtils::takes(reader, name); };
}

bool isGameSetting(std::string_view name) {
    return std::ranges::find(kGameSettings, name) != kGameSettings.end();
}

/// What a member adds to the document's bytes.
std::size_t bytesOfMember(const Rules& rules, const std::string& name, const std::string& value) {
    // A line, or the member with its colon and its comma.
    return rules.isLines ? name.size() + value.size() + 2 : json::writtenSize(name) + json::writtenSize(value) + 2;
}

std::size_t bytesOf(const Rules& rules, const StringMap& members) {
    if (!rules.isLines)
        return json::writtenSize(members) + 1;
    std::size_t size = 0;
    for (const auto& [name, value] : members)
        size += bytesOfMember(rules, name, value);
    return size;
}

/// The longest members, but not the progress, that are to be left out for the rest to be written in at most
/// `kLargestDocument` bytes.
std::vector<std::string> tooLong(const Rules& rules, const StringMap& members) {
    std::size_t bytes = bytesOf(rules, members);
    if (bytes <= kLargestDocument)
        return {};
    std::vector<std::pair<std::size_t, std::string>> longestFirst;
    for (const auto& [name, value] : members)
        if (name != rules.progress)
            longestFirst.emplace_back(bytesOfMember(rules, name, value), name);
    std::ranges::sort(longestFirst, std::greater<>());
    std::vector<std::string> names;
    for (const auto& [size, name] : longestFirst) {
        if (bytes <= kLargestDocument)
            break;
        bytes -= size;
        names.push_back(name);
    }
    return names;
}

std::string writeAll(const Rules& rules, const StringMap& members) {
    if (!rules.isLines)
        return json::write(members) + "\n";
    std::string lines;
    for (const auto& [name, value] : members)
        lines += fmt::format("{} {}\n", name, value);
    return lines;
}

Judged damaged(std::string fault) {
    return {.verdict = Verdict::Damaged, .fault = std::move(fault)};
}

/// Mends the amounts that are not as the game writes them: each is read as the game reads any number.
std::vector<std::string> mendAmounts(const Rules& rules, StringMap& members) {
    std::vector<std::string> faults;
    for (auto& [name, value] : members) {
        std::optional<std::string> amount = rules.mendAmount ? rules.mendAmount(name, value) : std::nullopt;
        if (!amount)
            continue;
        faults.push_back(fmt::format("{} is {}, which the game does not write, and is taken as {}", quoted(name),
                                     quoted(value), *amount));
        value = std::move(*amount);
    }
    return faults;
}

bool usable(const Judged& judged) {
    return judged.verdict == Verdict::Sound || judged.verdict == Verdict::Repaired;
}

bool isSetAside(const Judged& judged) {
    return judged.verdict == Verdict::Repaired || judged.verdict == Verdict::Damaged;
}

/// Whether a document is to be played on rather than another that is usable: it went further, or as far and is sound
/// where the other was repaired.
bool beats(const Judged& one, const Judged& other) {
    if (one.progress != other.progress)
        return one.progress > other.progress;
    return one.verdict == Verdict::Sound && other.verdict == Verdict::Repaired;
}

/// Of a save that is not sound, its previous copy and the copy from the last start, which the game goes on with. Only
/// a sound copy from the start of the last game may be.
Choice::Source furthest(const Judged& save, const Judged& copy, const Judged& start) {
    using Source = Choice::Source;
    const std::pair<Source, const Judged*> newestFirst[] = {
        {Source::Save, &save}, {Source::Copy, &copy}, {Source::Start, &start}};
    Source chosen = Source::Nothing;
    const Judged* best = nullptr;
    for (const auto& [source, judged] : newestFirst) {
        const bool mayBeUsed = source == Source::Start ? judged->verdict == Verdict::Sound : usable(*judged);
        if (mayBeUsed && (!best || beats(*judged, *best))) {
            chosen = source;
            best = judged;
        }
    }
    return chosen;
}

/// "Your save", as the start of a sentence.
std::string capitalised(std::string text) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string noticeOf(const Rules& rules, const Choice& choice, const Judged& save, const Judged& chosen) {
    using Source = Choice::Source;
    const std::string& title = rules.title;
    if (save.verdict == Verdict::Sound) {
        std::string notice = choice.setAsideCopy ? fmt::format(kCopyNotice, title) : "";
        if (choice.setAsideStart)
            notice += (notice.empty() ? "" : " ") + fmt::format(kStartNotice, title);
        return notice;
    }
    if (choice.source == Source::Save)
        return fmt::format(fmt::runtime(chosen.isMended ? kRepairedNotice : kLeftOutNotice), title);
    if (choice.source == Source::Nothing) {
        const bool keptSome = choice.setAsideSave || choice.setAsideCopy || choice.setAsideStart;
        return keptSome ? fmt::format(kLostNotice, capitalised(title), rules.afresh) : "";
    }
    const char* why = save.verdict == Verdict::Missing    ? kMissingNotice
                      : save.verdict == Verdict::Repaired ? (save.isMended ? kFurtherCopyNotice : kUnusableCopyNotice)
                                                          : kRestoredNotice;
    const bool wentFurther = chosen.progress > save.progress;
    const char* further = rules.progress.empty() ? (wentFurther ? "held more" : "held as much")
                                                 : (wentFurther ? "had got further" : "had got as far");
    const char* copyName = choice.source == Source::Start ? kStartName : kCopyName;
    return fmt::format(fmt::runtime(why), save.verdict == Verdict::Repaired ? title : capitalised(title), copyName,
                       further) +
           (chosen.verdict != Verdict::Repaired ? ""
            : chosen.isMended                   ? " Some of its values have been mended."
                                                : " Parts of it that the game could not use have been left out.");
}

/// Lines of a name and a whole number, as `json::read` gives members: a line of another kind is skipped. Each number is
/// taken as the game writes it, without the zeros that may lead it.
json::Parsed readLines(const std::string& text, const json::Keeps& keeps) {
    json::Parsed parsed;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        const std::size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        const std::string number = space == std::string::npos ? "" : line.substr(space + 1);
        int value = 0;
        const char* end = number.data() + number.size();
        const auto [stop, failure] = std::from_chars(number.data(), end, value);
        if (keeps && !keeps(name)) {
            if (parsed.unkept++ == 0)
                parsed.firstUnkept = name;
        } else if (name.empty() || number.empty() || failure != std::errc() || stop != end) {
            if (!std::exchange(parsed.skippedSome, true))
                parsed.firstSkipped = name;
        } else if (!parsed.members.emplace(name, std::to_string(value)).second && parsed.firstRepeated.empty()) {
            parsed.firstRepeated = name;
        }
    }
    return parsed;
}

/// Why the save holds no progress that the game could have written, if it does not.
std::optional<std::string> takeProgress(const Rules& rules, Judged& judged) {
    if (rules.progress.empty())
        return std::nullopt;
    const auto progress = judged.members.find(rules.progress);
    if (progress == judged.members.end())
        return fmt::format("{} is missing", quoted(rules.progress));
    if (isReachedLevel(progress->second)) {
        judged.progress = toInt(progress->second);
        return std::nullopt;
    }
    std::string fault =
        fmt::format("{} is {}, not a whole number of at least 1", quoted(rules.progress), quoted(progress->second));
    judged.members.erase(progress);
    judged.progress = 0;
    return fault;
}

/// What the game cannot use of a document, which it leaves out: the members that it does not read, which the reader
/// has already passed over, and the longest beyond what it keeps.
std::vector<std::string> leaveOut(const Rules& rules, const json::Parsed& parsed, StringMap& members) {
    std::vector<std::string> faults;
    if (parsed.unkept > 0)
        faults.push_back(fmt::format("{} is not one that the game reads{}", quoted(parsed.firstUnkept),
                                     parsed.unkept > 1 ? fmt::format(", nor are {} others", parsed.unkept - 1) : ""));
    for (const std::string& name : tooLong(rules, members)) {
        faults.push_back(fmt::format("{} is longer than the game keeps", quoted(name)));
        members.erase(name);
    }
    return faults;
}

/// What follows the object in the text, which a program or a disk may have put there, if anything does.
std::optional<std::string> afterObject(std::string_view text, std::size_t end) {
    const std::size_t after = text.find_first_not_of(" \t\n\r", std::min(end, text.size()));
    if (after == std::string_view::npos)
        return std::nullopt;
    return fmt::format("After its object come {} more bytes, which are left out.", text.size() - after);
}

} // namespace

Rules rulesFor(std::string_view document) {
    const std::string file = std::string(document) + ".json";
    if (document == kUserDocument)
        return {.file = file,
                .title = "your save",
                .afresh = "a new game begins",
                .progress = "passLevel",
                .mendAmount = mendPlayerAmount,
                .keeps = takenBy(ReaderType::User)};
    if (document == kLevelCountDocument)
        return {.file = file,
                .title = "your count of wins",
                .mendAmount = mendAnyAmount,
                .measure = sumOfAmounts,
                .keeps = takenBy(ReaderType::WinCount)};
    if (document == "settings")
        return {.file = "settings.txt", .isLines = true, .title = "your settings", .keeps = isGameSetting};
    const std::pair<std::string_view, ReaderType> tables[] = {{kSkillDocument, ReaderType::Skill},
                                                              {kLevelDocument, ReaderType::Level},
                                                              {kPropFreqDocument, ReaderType::PropFreq},
                                                              {kLotteryDocument, ReaderType::Lottery}};
    for (const auto& [name, reader] : tables)
        if (document == name)
            return {.file = file, .keeps = takenBy(reader)};
    return {.file = file};
}

std::string write(const Rules& rules, const StringMap& members, std::vector<std::string>* leftOut) {
    const std::vector<std::string> names = tooLong(rules, members);
    if (names.empty())
        return writeAll(rules, members);
    // Only what is kept is copied, as what is left out may be megabytes long.
    StringMap fitting;
    for (const auto& [name, value] : members)
        if (std::ranges::find(names, name) == names.end())
            fitting.emplace(name, value);
    if (leftOut)
        leftOut->insert(leftOut->end(), names.begin(), names.end());
    return writeAll(rules, fitting);
}

std::string tooLargeNotice(const Rules& rules) {
    return fmt::format(kTooLargeNotice, capitalised(rules.title));
}

Judged judge(const Rules& rules, const Found& file) {
    if (file.state == Found::State::Missing)
        return {};
    if (file.state == Found::State::Unfit)
        return damaged(file.fault);
    // An editor may have put a byte order mark in front of the JSON.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string_view text = file.bytes;
    if (!rules.isLines && text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    json::Parsed parsed = rules.isLines ? readLines(file.bytes, rules.keeps) : json::readLeading(text, rules.keeps);
    if (!parsed.error.empty())
        return damaged(fmt::format("It is not one JSON object of texts: {}", parsed.error));
    if (!parsed.firstRepeated.empty())
        return damaged(fmt::format("It gives the member {} more than once.", quoted(parsed.firstRepeated)));

    Judged judged{.verdict = Verdict::Sound, .members = std::move(parsed.members)};
    std::vector<std::string> faults;
    if (parsed.skippedSome)
        faults.push_back(fmt::format(fmt::runtime(rules.isLines ? "{} has no whole number" : "{} is not text"),
                                     quoted(parsed.firstSkipped)));
    const std::optional<std::string> progressFault = takeProgress(rules, judged);
    std::ranges::move(mendAmounts(rules, judged.members), std::back_inserter(faults));
    if (progressFault) {
        // Played from the first level, with the rest of what it holds.
        judged.members[rules.progress] = "1";
        faults.push_back(*progressFault);
    }
    judged.isMended = !faults.empty();
    std::ranges::move(leaveOut(rules, parsed, judged.members), std::back_inserter(faults));
    if (rules.progress.empty())
        judged.progress = rules.measure ? rules.measure(judged.members) : static_cast<long long>(judged.members.size());
    std::vector<std::string> sentences;
    if (!faults.empty())
        sentences.push_back(fmt::format("Its member {}.", fmt::join(faults, "; ")));
    if (const std::optional<std::string> after = rules.isLines ? std::nullopt : afterObject(text, parsed.end))
        sentences.push_back(*after);
    if (!sentences.empty()) {
        judged.verdict = Verdict::Repaired;
        judged.fault = fmt::format("{}", fmt::join(sentences, " "));
    }
    return judged;
}

Choice choose(const Rules& rules, const Judged& save, const Judged& copy, const Judged& start) {
    Choice choice{
        .setAsideSave = isSetAside(save), .setAsideCopy = isSetAside(copy), .setAsideStart = isSetAside(start)};
    const bool saveIsSound = save.verdict == Verdict::Sound;
    choice.source = saveIsSound ? Choice::Source::Save : furthest(save, copy, start);
    const Judged& chosen = choice.source == Choice::Source::Copy    ? copy
                           : choice.source == Choice::Source::Start ? start
                                                                    : save;
    if (choice.source != Choice::Source::Nothing) {
        choice.members = chosen.members;
        choice.rewriteSave = !saveIsSound;
        choice.saveMayBeCopied = chosen.verdict == Verdict::Sound;
    }
    choice.notice = noticeOf(rules, choice, save, chosen);
    return choice;
}

} // namespace vork::saves
