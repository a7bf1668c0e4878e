#pragma once

#include <string>

#include "data/StringMap.h"
#include "data/UserDataKey.h"

namespace vork {

struct UserKey;

/// The player's values, kept as the texts of the user document, and the rules for reading and changing them.
class UserData {
public:
    const StringMap& document() const { return values; }
    void replace(StringMap document) { values = std::move(document); }

    /// Enters an absent key with an empty text, so the next save writes it.
    std::string read(UserDataKey key);
    void set(UserDataKey key, const std::string& text);
    void change(OperateType operation, UserDataKey key, int amount);

private:
    void store(const UserKey& row, const std::string& text);

    StringMap values;
};

} // namespace vork
