#pragma once

#include "data/StringMap.h"

#include <string>
#include <string_view>

namespace vork {

enum class ReaderType {
    User = 0,
    Skill = 1,
    Level = 2,
    DisplayTexts = 3,
    LevelNames = 4,
    PropFreq = 5,
    Lottery = 6,
    NewDay = 7,
    WinCount = 8,
};

/// The documents as string maps. Every reader takes the members that it knows from the root of the text and fills in
/// its defaults, if it has any, for those that are missing. A text that cannot be read lacks every member.
namespace JsonUtils {

/// Runs the reader of that type; any other number reads win counts. The display texts also go to `DataMapConfig`.
StringMap parseJsonStr(ReaderType type, const std::string& text);

StringMap parseUserStr(const std::string& text);
StringMap parseSkillStr(const std::string& text);
StringMap parsePassInfoStr(const std::string& text);
StringMap parsePropFreqStr(const std::string& text);
StringMap parseLotteryFreqStr(const std::string& text);
StringMap parseLevelWinCountInfoStr(const std::string& text);
StringMap parseNewDayStr(const std::string& text);
StringMap parseChineseInfoStr(const std::string& text);
StringMap parseLevelNameInfoStr(const std::string& text);
/// Replaces the texts of `DataMapConfig` with those of the keys that it lists.
void parseChineseInfoToDataMap(const std::string& text);

/// Whether the reader of that type takes the member of that name from a document, whatever else the document holds.
bool takes(ReaderType type, std::string_view key);

/// The form in which every document is saved: {"user":{...}}.
std::string parseMapToJsonStr(const StringMap& map);

} // namespace JsonUtils
} // namespace vork
