#include "drive/PreparedSave.h"

#include "data/UserKeys.h"
#include "drive/Harness.h"
#include "host/ResManager.h"

namespace vork::drive {

void prepareSave(const std::filesystem::path& folder, const StringMap& values, long long now) {
    StringMap document;
    for (const UserKey& key : userKeys())
        document[key.storageKey] = key.firstRun;
    document[findUserKey(UserDataKey::FlagDay)->storageKey] = std::to_string(now);
    for (const auto& [storageKey, value] : values) {
        if (!document.contains(storageKey))
            throw DriveError("\"" + storageKey + "\" is not a storage key");
        document[storageKey] = value;
    }
    SaveStore(folder, [](const std::string&, const std::string& detail) {
        throw DriveError(detail);
    }).save(kUserDocument, document);
}

} // namespace vork::drive
