#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/StringMap.h"
#include "data/UserDataKey.h"

namespace vork {

/// Everything that is known about one stored player value. The store, the first-run defaults, the document reader and
/// the host callbacks all work from this one table.
struct UserKey {
    enum Trait : unsigned {
        kKeepsFallback = 1 << 0, ///< Reading it while empty also stores the fall-back.
        kCounter = 1 << 1,       ///< Amounts can be added and subtracted.
        kList = 1 << 2,          ///< Grows by an item for each amount, and cannot be set.
        kMayBeAbsent = 1 << 3,   ///< The document reader supplies no default.
        kHostReads = 1 << 4,     ///< The host may ask for it.
        kHostCounts = 1 << 5,    ///< The host may add to it, subtract from it or set it.
        kHostSets = 1 << 6,      ///< The host may set it, whatever operation it names.
        /// Below 1 it would keep the player from every level but the first, so a save never brings it lower.
        kAtLeastOne = 1 << 7,
    };

    UserDataKey key;
    std::string storageKey;
    std::string fallback; ///< What a read gives while the stored text is empty.
    std::string firstRun; ///< What a new player starts with.
    unsigned traits = 0;
    std::optional<std::string> olderSaveValue = {}; ///< The reader's default, where it is not `firstRun`.

    bool has(Trait trait) const { return (traits & trait) != 0; }
    /// What the document reader stores when a save lacks the key, if anything.
    std::optional<std::string> readerDefault() const;
    /// What the game goes on with in place of a saved text of a counter that the game could not have written; nothing
    /// when the text may stand. The level reached is a whole number of at least 1, or else the first.
    std::optional<std::string> mendedAmount(std::string_view text) const;
};

/// The 140 stored values, in the order of their numbers.
const std::vector<UserKey>& userKeys();

/// A whole number within the range of an int, in decimal with a minus sign where it is negative, as the game writes
/// every amount.
bool isAmount(std::string_view text);
/// An amount of at least 1, as the game writes the level reached.
bool isReachedLevel(std::string_view text);
/// A saved text that is not an amount, read as the game reads a number and written as it writes one; nothing for an
/// amount or an empty text.
std::optional<std::string> mendedAmount(std::string_view text);

/// Null for a number without a storage key.
const UserKey* findUserKey(UserDataKey key);
/// Null for a name that stores no player value.
const UserKey* findStorageKey(std::string_view storageKey);

} // namespace vork
