// Any text as any document: through its reader, and on through the parsers of the table that it fills.

#include "Fuzzing.h"
#include "data/GameDataManager.h"
#include "host/Json.h"
#include "host/JsonUtils.h"
#include "lottery/LotteryProp.h"
#include "platform/desktop/Calendar.h"

using namespace vork;

namespace {

void useSkills(const StringMap& table) {
    GameDataManager& data = GameDataManager::getInstance();
    data.setSkillOrginData(table);
    for (const Skill& skill : allSkills()) {
        // The lowest degrees, the highest and one past it. The answers are dropped: the queries
        // only have to come back for any table.
        for (const int degree : {0, 1, kMaxDegree, kMaxDegree + 1}) {
            data.querySkillPower(skill.role().type, skill.no, degree);
            data.querySkillCdTime(skill.role().type, skill.no, degree);
            data.querySkillDistance(skill.role().type, skill.no, degree);
            data.queryUpGradeCondition(skill.no, degree);
        }
    }
}

void useEntry(ReaderType type, const std::string& entry) {
    switch (type) {
    case ReaderType::Level:
        parseStepEntry(entry);
        parseGoals(entry);
        parseMonsters(entry);
        break;
    case ReaderType::PropFreq: parsePropFreq(entry); break;
    case ReaderType::Lottery: parsePrizeList(entry); break;
    case ReaderType::NewDay: calendar::newDayAnswer(entry, drive::Harness::kDefaultNow); break;
    default: break;
    }
}

} // namespace

void fuzz::documents(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const auto type = static_cast<ReaderType>(bytes.takeInRange(0, 9));
    const std::string text = bytes.takeRest();

    const StringMap table = JsonUtils::parseJsonStr(type, text);
    // The table is compared, not the text: whatever the reader made of the input must survive
    // being written and read again.
    fuzz::require(json::readWrapped(JsonUtils::parseMapToJsonStr(table)).members == table,
                  "what was read is saved as it is");
    fuzz::require(json::writtenSize(table) == json::write(table).size(), "the size of what is written is known before");
    // The raw text goes through the wrapped reader too, whatever type was drawn; its result is not
    // looked at.
    json::readWrapped(text);
    for (const auto& [key, entry] : table)
        useEntry(type, entry);
    // The skill queries work on the table as a whole, so they stand outside the loop over single
    // entries.
    if (type == ReaderType::Skill)
        useSkills(table);
    // The skill table was put into a singleton, which would otherwise carry it over into the next
    // input run in this process.
    resetSingletons();
}
