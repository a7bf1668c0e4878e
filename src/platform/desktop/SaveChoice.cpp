#include "platform/desktop/SaveChoice.h"

#include "data/UserKeys.h"
#include "host/Json.h"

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

/// Of a value that is quoted, as it may be megabytes long.
constexpr std::size_t kQuotedLength = 40;

constexpr char kRestoredNotice[] = "{} could not be read, so {} was loaded.";
constexpr char kRepairedNotice[] = "Some values in {} made no sense and have been mended.";
constexpr char kFurtherCopyNotice[] = "Some values in {} made no sense, so {}, which {}, was loaded.";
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

std::string quoted(const std::string& value) {
    return fmt::format("\"{}{}\"", value.substr(0, kQuotedLength), value.size() > kQuotedLength ? "..." : "");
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
        faults.push_back(fmt::format("\"{}\" is {}, which the game does not write, and is taken as {}", name,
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
        return fmt::format(kRepairedNotice, title);
    if (choice.source == Source::Nothing) {
        const bool keptSome = choice.setAsideSave || choice.setAsideCopy || choice.setAsideStart;
        return keptSome ? fmt::format(kLostNotice, capitalised(title), rules.afresh) : "";
    }
    const char* why = save.verdict == Verdict::Missing    ? kMissingNotice
                      : save.verdict == Verdict::Repaired ? kFurtherCopyNotice
                                                          : kRestoredNotice;
    const bool wentFurther = chosen.progress > save.progress;
    const char* further = rules.progress.empty() ? (wentFurther ? "held more" : "held as much")
                                                 : (wentFurther ? "had got further" : "had got as far");
    const char* copyName = choice.source == Source::Start ? kStartName : kCopyName;
    return fmt::format(fmt::runtime(why), save.verdict == Verdict::Repaired ? title : capitalised(title), copyName,
                       further) +
           (chosen.verdict == Verdict::Repaired ? " Some of its values have been mended." : "");
}

/// Lines of a name and a whole number, as `json::read` gives members: a line of another kind is skipped.
json::Parsed readLines(const std::string& text) {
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
        if (name.empty() || number.empty() || failure != std::errc() || stop != end) {
            if (!std::exchange(parsed.skippedSome, true))
                parsed.firstSkipped = name;
        } else if (!parsed.members.emplace(name, number).second && parsed.firstRepeated.empty()) {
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
        return fmt::format("\"{}\" is missing", rules.progress);
    if (isReachedLevel(progress->second)) {
        judged.progress = toInt(progress->second);
        return std::nullopt;
    }
    std::string fault =
        fmt::format("\"{}\" is {}, not a whole number of at least 1", rules.progress, quoted(progress->second));
    judged.members.erase(progress);
    judged.progress = 0;
    return fault;
}

} // namespace

Rules rulesFor(std::string_view document) {
    const std::string file = std::string(document) + ".json";
    if (document == "userinfo4_6")
        return {.file = file,
                .title = "your save",
                .afresh = "a new game begins",
                .progress = "passLevel",
                .mendAmount = mendPlayerAmount};
    if (document == "levelCount")
        return {.file = file, .title = "your count of wins", .mendAmount = mendAnyAmount, .measure = sumOfAmounts};
    if (document == "settings")
        return {.file = "settings.txt", .isLines = true, .title = "your settings"};
    return {.file = file};
}

std::string write(const Rules& rules, const StringMap& members) {
    if (!rules.isLines)
        return json::write(members) + "\n";
    std::string lines;
    for (const auto& [name, value] : members)
        lines += fmt::format("{} {}\n", name, value);
    return lines;
}

Judged judge(const Rules& rules, const Found& file) {
    if (file.state == Found::State::Missing)
        return {};
    if (file.state == Found::State::Unfit)
        return damaged(file.fault);
    // An editor may have put a byte order mark in front of the JSON.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    json::Parsed parsed = rules.isLines                           ? readLines(file.bytes)
                          : file.bytes.starts_with(byteOrderMark) ? json::read(file.bytes.substr(byteOrderMark.size()))
                                                                  : json::read(file.bytes);
    if (!parsed.error.empty())
        return damaged(fmt::format("It is not one JSON object of texts: {}", parsed.error));
    if (!parsed.firstRepeated.empty())
        return damaged(fmt::format("It gives the member \"{}\" more than once.", parsed.firstRepeated));

    Judged judged{.verdict = Verdict::Sound, .members = std::move(parsed.members)};
    std::vector<std::string> faults;
    if (parsed.skippedSome)
        faults.push_back(fmt::format(fmt::runtime(rules.isLines ? "\"{}\" has no whole number" : "\"{}\" is not text"),
                                     parsed.firstSkipped));
    const std::optional<std::string> progressFault = takeProgress(rules, judged);
    std::ranges::move(mendAmounts(rules, judged.members), std::back_inserter(faults));
    if (progressFault) {
        // Played from the first level, with the rest of what it holds.
        judged.members[rules.progress] = "1";
        faults.push_back(*progressFault);
    }
    if (rules.progress.empty())
        judged.progress = rules.measure ? rules.measure(judged.members) : static_cast<long long>(judged.members.size());
    if (!faults.empty()) {
        judged.verdict = Verdict::Repaired;
        judged.fault = fmt::format("Its member {}.", fmt::join(faults, "; "));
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
