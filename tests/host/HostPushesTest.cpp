// What a host pushes into the player's values, as the desktop game saves it and reads it back at its next start.

#include "host/DesktopGame.h"
#include "host/JniDataManager.h"
#include "host/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace vork::test {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr int kAdd = 1;
constexpr int kSet = 3;
constexpr int kHighestEnergy = 2000;

class HostPushes : public DesktopGame {
protected:
    /// The names of the files in the save folder that the game keeps aside.
    std::vector<std::string> keptAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(saveFolder))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }
};

// A host may set a balance to any text. The game goes on with the number that the text begins with, and what it saves
// is its own: the next start reads it back as it was, sets nothing aside and has nothing to tell.
TEST_F(HostPushes, ABalanceSetToAnyTextIsReadBackAsTheGameSavedIt) {
    const struct {
        const char* text;
        int number;
    } texts[] = {{"+5", 5}, {"1e3", 1}, {"0x10", 0}, {"5 ", 5}, {"2147483648", INT_MAX}, {"12abc", 12}};
    const struct {
        UserDataKey key;
        const char* name;
    } balances[] = {{UserDataKey::Key, "key"},
                    {UserDataKey::Xiancao, "xiancao"},
                    {UserDataKey::Power, "power"},
                    {UserDataKey::Diamond, "diamond"}};
    // A level-12 player with 110 diamonds, whose energy may rise far.
    const std::string save =
        json::write({{"diamond", "110"}, {"max_power", std::to_string(kHighestEnergy)}, {"passLevel", "12"}}) + "\n";
    int game = 0;
    for (const auto& [text, number] : texts) {
        for (const auto& [key, name] : balances) {
            SCOPED_TRACE(fmt::format("{} set to {}", name, json::quoted(text)));
            saveFolder = folder.path() / std::to_string(++game);
            writeFile(saveFolder / "userinfo4_6.json", save);
            start();
            // Each push is saved at once; the second save replaces what the first wrote.
            JniDataManager::updateUserInfo(static_cast<int>(key), kSet, text);
            JniDataManager::updateUserInfo(static_cast<int>(UserDataKey::Diamond), kAdd, "500");
            const StringMap played = data().getUserOrginData();
            const bool isPurse = key == UserDataKey::Diamond;
            const int diamonds = isPurse ? static_cast<int>(std::min<long long>(number + 500LL, INT_MAX)) : 610;
            const int balance = isPurse                     ? diamonds
                                : key == UserDataKey::Power ? std::min(number, kHighestEnergy)
                                                            : number;
            EXPECT_EQ(data().number(key), balance);
            EXPECT_EQ(data().number(UserDataKey::Diamond), diamonds);

            start();
            EXPECT_THAT(toasts, IsEmpty());
            EXPECT_THAT(keptAside(), IsEmpty());
            for (const char* member : {name, "diamond"})
                EXPECT_EQ(textOf(data().getUserOrginData(), member), textOf(played, member)) << member;
            EXPECT_EQ(data().number(key), balance);
            EXPECT_EQ(data().number(UserDataKey::Diamond), diamonds);
            EXPECT_THAT(log::problems(), IsEmpty());
            log::clearProblems();
        }
    }
}

} // namespace
} // namespace vork::test
