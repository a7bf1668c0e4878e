#include "engine/base/KeyTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vork::test {
namespace {

/// Keys that crowd the same slots: small numbers, 0 among them, numbers apart only in their high bits, and runs.
std::vector<std::uint64_t> crowdedKeys() {
    std::vector<std::uint64_t> keys;
    for (std::uint64_t key = 0; key < 300; ++key) {
        keys.push_back(key);
        keys.push_back(key << 52 | 7);
        keys.push_back(0x9E3779B97F4A7C15ULL * key + 0x5555);
    }
    return keys;
}

TEST(KeyTable, FindsEveryKeyPutInAndNoneLeftOutOrTakenOutAsItGrowsAndShrinks) {
    const std::vector<std::uint64_t> keys = crowdedKeys();
    KeyTable<int> table;
    EXPECT_EQ(table.find(0), nullptr);
    for (std::size_t at = 0; at < keys.size(); ++at) {
        table.insert(keys[at], static_cast<int>(at));
        ASSERT_NE(table.find(keys[0]), nullptr) << "after " << at;
    }
    EXPECT_EQ(table.size(), keys.size());
    // Every second key out, which empties slots in the middle of runs.
    table.eraseIf([](std::uint64_t, int value) { return value % 2 == 1; });
    EXPECT_EQ(table.size(), keys.size() / 2);
    for (std::size_t at = 0; at < keys.size(); ++at) {
        const int* found = table.find(keys[at]);
        if (at % 2 == 1) {
            EXPECT_EQ(found, nullptr) << "key " << keys[at];
        } else {
            ASSERT_NE(found, nullptr) << "key " << keys[at];
            EXPECT_EQ(*found, static_cast<int>(at));
        }
    }
    EXPECT_FALSE(table.contains(12345));
    table[12345] += 4;
    table[12345] += 4;
    EXPECT_EQ(*table.find(12345), 8);
}

} // namespace
} // namespace vork::test
