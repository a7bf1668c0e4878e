/*
 * Moves the game's saved documents between the host's storage and the managers that hold them as
 * tables. kDocuments ties a document's name to its built-in table, its parser and the access to
 * its manager, and saving and loading look it up there. When the host has no text for a document,
 * loading first stores the built-in table and then reads it back. The user's save is also mended
 * before the game gets it.
 */
#include "host/ResManager.h"

#include "data/GameDataManager.h"
#include "data/UserKeys.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "host/JniDataManager.h"
#include "host/Json.h"
#include "host/JsonUtils.h"
#include "lottery/LotteryManager.h"
#include "tables/CustomsConfig.h"

#include <algorithm>
#include <climits>
#include <fmt/core.h>
#include <optional>

namespace vork {
namespace {

/// How to reach the table that a document is a copy of.
struct TableAccess {
    // Returns the table by value, so a change reaches the manager only through set.
    StringMap (*get)();
    void (*set)(StringMap);
};

// The member functions are template arguments, so the lambdas capture nothing and convert to plain
// function pointers. That lets kDocuments be constexpr, and the owner is fetched only when a table
// is used.
template <class Owner, auto getter, auto setter>
constexpr TableAccess tableOf() {
    return {[] { return (Owner::getInstance().*getter)(); },
            [](StringMap table) { (Owner::getInstance().*setter)(std::move(table)); }};
}

struct Document {
    std::string_view name;
    DefaultTable builtIn;
    ReaderType reader;
    TableAccess table;
};

using Data = GameDataManager;

constexpr Document kDocuments[] = {
    {kUserDocument, DefaultTable::User, ReaderType::User,
     tableOf<Data, &Data::getUserOrginData, &Data::setUserOrginData>()},
    {kSkillDocument, DefaultTable::Skill, ReaderType::Skill,
     tableOf<Data, &Data::getSkillOrginData, &Data::setSkillOrginData>()},
    {kLevelDocument, DefaultTable::Level, ReaderType::Level,
     tableOf<Data, &Data::getLevelOrginData, &Data::setLevelOrginData>()},
    {kPropFreqDocument, DefaultTable::PropFreq, ReaderType::PropFreq,
     tableOf<Data, &Data::getPropFreqOrginData, &Data::setPropFreqOrginData>()},
    {kLotteryDocument, DefaultTable::Lottery, ReaderType::Lottery,
     tableOf<LotteryManager, &LotteryManager::getLotteryOrginData, &LotteryManager::setOrginLotteryData>()},
    {kLevelCountDocument, DefaultTable::WinCount, ReaderType::WinCount,
     tableOf<Data, &Data::getLevelWinCountMap, &Data::setLevelWinCountMap>()},
};

const Document* findDocument(std::string_view name) {
    const Document* found = std::ranges::find(kDocuments, name, &Document::name);
    // Null for an unknown name; the callers then neither save nor replace a table.
    return found == std::end(kDocuments) ? nullptr : found;
}

constexpr char kMendedNotice[] = "Some values in your save made no sense and have been mended.";

/// Mends the amounts that the game could not have written, and tells the player.
void mendAbsurdAmounts(StringMap& document) {
    bool mended = false;
    for (const UserKey& key : userKeys()) {
        // A key that the save lacks is not added.
        const auto value = document.find(key.storageKey);
        if (value == document.end())
            continue;
        // No result means that the value can stand.
        const std::optional<std::string> amount = key.mendedAmount(value->second);
        if (!amount)
            continue;
        // Logged before the value is overwritten, so the log keeps what the save held.
        log::problem(fmt::format("the saved {} {} is not what the game writes; it is taken as \"{}\"", key.storageKey,
                                 json::quoted(value->second), *amount));
        value->second = *amount;
        mended = true;
    }
    // One notice, however many values were mended.
    if (mended)
        JniDataManager::getInstance().showToast(kMendedNotice);
}

/// Earlier builds stored this stand-in as the service number on a first run. It was never anyone's number, so it is
/// dropped as the save is read, and the number of this build (or none) shows instead.
void forgetOldPhoneStandIn(StringMap& document) {
    // Relies on GamePhone having an entry in the key table. The value is emptied, but its key
    // stays in the document.
    const auto phone = document.find(findUserKey(UserDataKey::GamePhone)->storageKey);
    if (phone != document.end() && phone->second == "0000000000")
        phone->second.clear();
}

StringMap readTextFile(const std::string& path, ReaderType reader) {
    // A file that cannot be read is parsed as empty text, so the caller still gets a table.
    return JsonUtils::parseJsonStr(reader, files::read(path).value_or(""));
}

} // namespace

void ResManager::commitDataToFile(std::string_view name) {
    if (const Document* document = findDocument(name))
        saveUserData(name, document->table.get());
}

void ResManager::loadConfigMap(std::string_view name) {
    auto& host = JniDataManager::getInstance();
    std::string text = host.getFileInfo(std::string(name));
    // Nothing stored yet, as on a first run: the built-in table is saved and read back, so a new
    // document takes the same path as an old one.
    if (text.empty()) {
        updateConfigMap(name);
        text = host.getFileInfo(std::string(name));
    }
    // With a host that keeps nothing the built-in table stays: the readers' defaults cover only part of it.
    if (const Document* document = findDocument(name); document && !text.empty()) {
        StringMap table = JsonUtils::parseJsonStr(document->reader, text);
        if (name == kUserDocument) {
            // Runs before the table is set, so the manager receives only the mended values.
            // Nothing is written back here; the stored text changes with the next save.
            mendAbsurdAmounts(table);
            forgetOldPhoneStandIn(table);
        }
        document->table.set(std::move(table));
    }
    // Set even when the host returned nothing, because updateConfigMap has then put the built-in
    // table in place.
    if (name == kUserDocument)
        userDocumentLoaded = true;
}

void ResManager::updateConfigMap(std::string_view name) {
    if (const Document* document = findDocument(name)) {
        // Has to come before the commit, which saves whatever the manager holds. Calling this for
        // a document in use therefore replaces its table in memory as well as in storage.
        CustomsConfig::getInstance().init(document->builtIn);
        commitDataToFile(name);
    }
}

void ResManager::saveUserData(std::string_view name, const StringMap& table) {
    JniDataManager::getInstance().saveFileInfo(std::string(name), JsonUtils::parseMapToJsonStr(table));
}

void ResManager::checkNewDay() {
    auto& data = GameDataManager::getInstance();
    // The day mark comes from the user's table, so the user document has to be loaded before the
    // host's answer can fit the save.
    const std::string answer = JniDataManager::getInstance().checkNewDay(data.getUserData(UserDataKey::FlagDay));
    data.checkUpdateNewDayInfo(JsonUtils::parseJsonStr(ReaderType::NewDay, answer));
}

void ResManager::preLoadFileData() {
    loadConfigMap(kUserDocument);
    // These four start from their built-in tables, and their stored copies are not read here. Only
    // the user's save and the level counts come from the host.
    for (const auto table : {DefaultTable::Skill, DefaultTable::Level, DefaultTable::PropFreq, DefaultTable::Lottery})
        CustomsConfig::getInstance().init(table);
    loadLocalFileData(kDisplayTextFile);
    loadLocalFileData(kLevelNameFile);
    loadConfigMap(kLevelCountDocument);
}

void ResManager::loadLocalFileData(const std::string& path) {
    // The path also selects the parser and the map to fill; any other path is ignored.
    if (path == kDisplayTextFile)
        GameDataManager::getInstance().setChineseMap(readTextFile(path, ReaderType::DisplayTexts));
    else if (path == kLevelNameFile)
        GameDataManager::getInstance().setChineseLevelNameMap(readTextFile(path, ReaderType::LevelNames));
}

} // namespace vork
