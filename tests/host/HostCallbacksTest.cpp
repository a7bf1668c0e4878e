/*
 * Plays the host's side of JniDataManager: the tests push or query values by number and check what
 * reaches the saved documents, the game's own data or the session. RecordingHost holds the
 * documents and the calls made to it, so a test can seed a save, load it and look at what was
 * written. Pushes to the player's values need loaded documents, while the two modes do not.
 */
#include "host/HostFixture.h"
#include "host/JniDataManager.h"
#include "shell/CustomsManager.h"
#include "support/RecordingHost.h"

namespace vork::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HostCallbacks : public HostFixture {
protected:
    // Built after the fixture has reset the singletons, and destroyed before it resets them again.
    RecordingHost host;
};

TEST_F(HostCallbacks, APushChangesWhatItMayAndAlwaysSaves) {
    // A case starts from the defaults, with 50 diamonds. Op 1 adds, 2 subtracts and 3 sets.
    // Subtraction stops at 0, so 50 - 999 gives 0, but adding -500 gives -450. The text is clamped
    // to an int before the sum and the sum again after it: -99999999999 becomes -2147483648 and
    // ends at -2147483598.
    const struct {
        int key;
        int op;
        std::string value;
        StringMap change;
    } cases[] = {
        {101, 1, "50", {{"diamond", "100"}}},
        {101, 2, "999", {{"diamond", "0"}}},
        {101, 1, "99999999999", {{"diamond", "2147483647"}}},
        {101, 1, "-500", {{"diamond", "-450"}}},
        {101, 1, "-99999999999", {{"diamond", "-2147483598"}}},
        {101, 2, "-5", {{"diamond", "55"}}},
        {101, 2, "-99999999999", {{"diamond", "2147483647"}}},
        {111, 2, " 12", {{"xianguo", "0"}}},
        {102, 3, "100", {{"power", "5"}}},
        {110, 1, " 12abc", {{"xiancao", "12"}}},
        // A balance is set to the number that the text begins with, so that the save holds what the game writes.
        {111, 3, "many", {{"xianguo", "0"}}},
        {110, 3, " +12abc", {{"xiancao", "12"}}},
        {112, 4, "9", {}},
        {100, 2, "player", {{"id", "player"}}},
        {100, 3, std::string(110'000, 'x'), {{"id", std::string(102'399, 'x')}}},
        {113, 3, "0", {}},
        {-1, 3, "0", {}},
    };
    for (const auto& [key, op, value, change] : cases) {
        SCOPED_TRACE(testing::Message() << "key " << key << ", op " << op);
        host.documents.clear();
        restart();
        StringMap expected = change;
        // A member already in the map stays when merging, so the change wins over the loaded
        // value.
        expected.merge(data().getUserOrginData());
        host.forgetCalls();
        JniDataManager::updateUserInfo(key, op, value);
        EXPECT_THAT(host.saves(), ElementsAre(kUserDocument));
        EXPECT_EQ(host.documents[kUserDocument], expected);
    }
}

TEST_F(HostCallbacks, TheHostReachesOnlyTheKeysOfItsContract) {
    restart();
    // A new player has the service number that the game was built with, which may be none.
    EXPECT_EQ(JniDataManager::queryUserInfo(199), VORK_SERVICE_PHONE);
    JniDataManager::updateUserInfo(199, 3, "5550100");
    std::vector<int> readable;
    std::vector<int> writable;
    for (int key = 90; key < 260; ++key) {
        // The query must come before the push to the same key, which could fill an empty value and
        // make the key look readable.
        if (!JniDataManager::queryUserInfo(key).empty())
            readable.push_back(key);
        JniDataManager::updateUserInfo(key, 3, "-77");
        if (JniDataManager::getUserData(key) == "-77")
            writable.push_back(key);
    }
    std::vector<int> expected{100, 101, 102, 107, 109, 110, 111};
    // Five blocks of keys lie ten apart: 113 gives 114, 115, 116, 117, 119 and 121.
    for (const int role : {113, 123, 133, 143, 153})
        for (const int offset : {1, 2, 3, 4, 6, 8})
            expected.push_back(role + offset);
    expected.push_back(199);
    EXPECT_EQ(readable, expected);
    EXPECT_THAT(writable, ElementsAre(100, 101, 102, 103, 110, 111, 112, 189, 190, 191, 192, 196, 199, 209, 212, 213,
                                      228, 235, 236, 237));
}

TEST_F(HostCallbacks, PushesBeforeLoadingCannotReplaceTheSave) {
    host.documents[kUserDocument] = {{"passLevel", "40"}};
    JniDataManager::updateUserInfo(101, 1, "5");
    JniDataManager::updateGameStep("30");
    // A save written here could put defaults in place of level 40.
    EXPECT_THAT(host.calls, IsEmpty());

    documents().preLoadFileData();
    EXPECT_EQ(JniDataManager::queryUserInfo(109), "40");
    JniDataManager::updateGameStep("30");
    EXPECT_EQ(host.documents[kLevelDocument]["level_normal1"], "30,0");
}

TEST_F(HostCallbacks, ModesGoToTheSessionEvenBeforeLoading) {
    JniDataManager::updateSouceStatus(1);
    JniDataManager::reportPayMode(2);
    EXPECT_EQ(CustomsManager::getInstance().number(TempDataType::SoundMode), 1);
    EXPECT_EQ(CustomsManager::getInstance().number(TempDataType::PriceMode), 2);
}

} // namespace
} // namespace vork::test
