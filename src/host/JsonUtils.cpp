/*
 * Turns the text of a document into a map of the members that its kind asks for, and a map back
 * into text. `parseJsonStr` picks the parser by `ReaderType`, and each parser names its keys to a
 * `Reader`, which parses the text once and then picks members by name; the rest are dropped.
 * `takes` learns a kind's keys by running the same parser while `keysLookedFor` is set, so no
 * second list of keys has to be kept in step.
 */
#include "host/JsonUtils.h"

#include "data/ChineseKey.h"
#include "data/UserKeys.h"
#include "engine/base/Log.h"
#include "host/Json.h"
#include "lottery/LotteryProp.h"
#include "roles/SkillTables.h"
#include "tables/DataMapConfig.h"
#include "tables/LevelData.h"

#include <array>
#include <optional>
#include <set>

namespace vork::JsonUtils {
namespace {

/// Belongs to no player value; it only passes from one save to the next.
constexpr char kPassThroughKey[] = "code_execute";

enum class Errors { Quiet, Logged };

/// While set, where the readers note each key that they look for.
std::set<std::string, std::less<>>* keysLookedFor = nullptr;

/// Collects the members that a document is asked for.
class Reader {
public:
    explicit Reader(const std::string& text, Errors errors = Errors::Quiet) : document(json::read(text)) {
        // Only a text that does not parse is logged; JSON of another shape just has none of the members.
        if (errors == Errors::Logged && document.isMalformed)
            log::info("getparser error " + document.error);
    }

    // A text member wins over the fallback even when it is empty. A member of another type, such
    // as 5, was already left out by `json::read`, so it gets the fallback; with neither, the key
    // stays out of the result. The key is noted before the lookup, so what the text holds does not
    // affect `takes`.
    Reader& take(const std::string& key, const std::optional<std::string>& fallback = {}) {
        if (keysLookedFor)
            keysLookedFor->insert(key);
        if (const auto member = document.members.find(key); member != document.members.end())
            taken.insert(*member);
        else if (fallback)
            taken.emplace(key, *fallback);
        return *this;
    }

    Reader& takeAll(const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            take(key);
        return *this;
    }

    // Both ends count: 1 to 3 asks for three keys.
    Reader& takeNumbered(std::string (*keyOf)(int), int first, int last,
                         const std::optional<std::string>& fallback = {}) {
        for (int number = first; number <= last; ++number)
            take(keyOf(number), fallback);
        return *this;
    }

    StringMap result() { return std::move(taken); }

private:
    json::Parsed document;
    StringMap taken;
};

} // namespace

StringMap parseJsonStr(ReaderType type, const std::string& text) {
    switch (type) {
    case ReaderType::User: return parseUserStr(text);
    case ReaderType::Skill: return parseSkillStr(text);
    case ReaderType::Level: return parsePassInfoStr(text);
    // Reads the text twice for two sets of keys: one result goes into `DataMapConfig`, the other
    // is returned.
    case ReaderType::DisplayTexts: parseChineseInfoToDataMap(text); return parseChineseInfoStr(text);
    case ReaderType::LevelNames: return parseLevelNameInfoStr(text);
    case ReaderType::PropFreq: return parsePropFreqStr(text);
    case ReaderType::Lottery: return parseLotteryFreqStr(text);
    case ReaderType::NewDay: return parseNewDayStr(text);
    default: return parseLevelWinCountInfoStr(text);
    }
}

StringMap parseUserStr(const std::string& text) {
    Reader reader(text);
    for (const UserKey& row : userKeys())
        reader.take(row.storageKey, row.readerDefault());
    // Asked for without a fallback, so a save that lacks it gives a map without it.
    return reader.take(kPassThroughKey).result();
}

StringMap parseSkillStr(const std::string& text) {
    return Reader(text, Errors::Logged).takeAll(skillListKeys()).result();
}

StringMap parsePassInfoStr(const std::string& text) {
    Reader reader(text);
    for (const auto keyOf : {levelNormalKey, levelGoalsKey, levelGuaiKey})
        reader.takeNumbered(keyOf, 1, kTableLevelCount);
    return reader.result();
}

StringMap parsePropFreqStr(const std::string& text) {
    return Reader(text).takeNumbered(levelKey, 1, kTableLevelCount).result();
}

StringMap parseLotteryFreqStr(const std::string& text) {
    return Reader(text, Errors::Logged)
        .takeNumbered(prizeListKey, kFirstLotteryLevel, kLastLotteryLevel)
        .takeNumbered(surpriseListKey, 1, kSurpriseDegreeCount)
        .result();
}

StringMap parseLevelWinCountInfoStr(const std::string& text) {
    Reader reader(text);
    // With the fallback, even a text that does not parse gives a full map, holding "0" under both
    // keys of each level.
    for (const auto keyOf : {levelWinKey, levelFailKey})
        reader.takeNumbered(keyOf, 1, kTableLevelCount, "0");
    return reader.result();
}

StringMap parseNewDayStr(const std::string& text) {
    return Reader(text, Errors::Logged)
        .takeAll({"time_new_day", "time_continue_flag", "time_login_num", "time_current"})
        .result();
}

StringMap parseChineseInfoStr(const std::string& text) {
    return Reader(text).takeAll(displayTextKeys()).result();
}

StringMap parseLevelNameInfoStr(const std::string& text) {
    return Reader(text).takeNumbered(levelKey, 1, kNamedLevelCount).result();
}

// The keys come from `DataMapConfig` itself, so its key map has to be filled first; with no keys
// there, an empty map is set.
void parseChineseInfoToDataMap(const std::string& text) {
    auto& texts = DataMapConfig::getInstance();
    Reader reader(text);
    for (const auto& [number, key] : texts.getChineseKeyMap())
        reader.take(key);
    texts.setChineseDataMap(reader.result());
}

bool takes(ReaderType type, std::string_view key) {
    // The display texts are the one reader whose keys depend on what is loaded, and which keeps what it reads.
    if (type == ReaderType::DisplayTexts)
        return true;
    static std::array<std::optional<std::set<std::string, std::less<>>>,
                      static_cast<std::size_t>(ReaderType::WinCount) + 1>
        keys;
    // The array ends at `WinCount`, and `at` throws for a type beyond it, so an enumerator added
    // after that one needs a larger array.
    auto& ofType = keys.at(static_cast<std::size_t>(type));
    // Filled at the first question about a type and then kept, so a change to its keys after that
    // goes unseen.
    if (!ofType) {
        ofType.emplace();
        keysLookedFor = &*ofType;
        parseJsonStr(type, "");
        // Cleared so that later parses do not add their keys to this set.
        keysLookedFor = nullptr;
    }
    return ofType->contains(key);
}

// The parsers above do not read this form: {"a":"1"} becomes {"user":{"a":"1"}}, where `a` is no
// longer at the root. The wrapper has to come off first.
std::string parseMapToJsonStr(const StringMap& map) {
    return json::writeWrapped(map);
}

} // namespace vork::JsonUtils
