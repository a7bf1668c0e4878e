/*
 * Checks how the game's documents travel between memory and a host that records its calls and
 * keeps what it is sent. A restart asks for the user document and the level counts, and one that
 * is not there yet is filled from built-in values, saved and read again. Tests steer this by
 * putting text into host.documents or a fixed reply into host.answers, then look at the loaded
 * values, the calls and the logged problems. Calls pile up in the host, so forgetCalls marks where
 * a test begins to count.
 */
#include "host/HostFixture.h"
#include "lottery/LotteryManager.h"
#include "support/RecordingHost.h"

namespace vork::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DocumentStore : public HostFixture {
protected:
    /// The method and the first argument of every host call so far.
    std::vector<std::string> traffic() const {
        // Clock readings are left out, so the expected lists hold document traffic only. Any other
        // recorded call must have at least one argument, since call[1] is read without a check.
        std::vector<std::string> lines;
        for (const auto& call : host.calls)
            if (call[0] != "getCurrentTimestamp")
                lines.push_back(call[0] + " " + call[1]);
        return lines;
    }

    RecordingHost host;
};

TEST_F(DocumentStore, AFirstRunSavesBothDocumentsAndASecondReadsThemBack) {
    restart();
    // Each document is read, found missing, saved with its first values and read back, the user
    // document before the level counts.
    EXPECT_THAT(traffic(),
                ElementsAre("getConfigInfo userinfo4_6", "saveUserInfo userinfo4_6", "getConfigInfo userinfo4_6",
                            "getConfigInfo levelCount", "saveUserInfo levelCount", "getConfigInfo levelCount"));
    EXPECT_EQ(data().getUserOrginData(), host.documents[kUserDocument]);
    EXPECT_EQ(data().getChineseTip(1), "Link three");
    EXPECT_EQ(data().queryLevelName(1), "First Steps");

    data().add(UserDataKey::Diamond, 7);
    documents().commitDataToFile(kUserDocument);
    // The win is found again after the restart although no commit follows it, so this call stores
    // the level counts itself.
    data().updateLevelWinCount(3, 1);
    // Added after the last commit, so it is lost: the restart finds 57, the 50 of a first run plus
    // the committed 7.
    data().add(UserDataKey::Diamond, 1000);
    host.forgetCalls();
    restart();
    EXPECT_THAT(traffic(), ElementsAre("getConfigInfo userinfo4_6", "getConfigInfo levelCount"));
    EXPECT_EQ(data().number(UserDataKey::Diamond), 57);
    EXPECT_FALSE(data().checkFirstPlayTheLevel(3));
    EXPECT_THAT(log::problems(), IsEmpty());
}

TEST_F(DocumentStore, AHostThatKeepsNothingLeavesTheFirstRunValues) {
    // With a fixed empty reply the save is not kept, so reading back finds nothing and the values
    // already in memory have to stand.
    host.answers[HostMethod::SaveUserInfo] = {};
    restart();
    EXPECT_TRUE(data().flag(UserDataKey::SoundSwitcher));
    EXPECT_EQ(data().getUserData(UserDataKey::LimitFreq), "2,2,2,2,3");
    EXPECT_TRUE(documents().isUserDocumentLoaded());
}

TEST_F(DocumentStore, AnUnreadableAnswerGivesTheDefaultsAndSavesNothing) {
    host.answers[HostMethod::GetConfigInfo] = " ";
    restart();
    EXPECT_EQ(data().getUserOrginData().size(), 102u);
    // Unlike a missing document, an unreadable one is not replaced: the defaults stay in memory
    // and the host's copy is left as it was.
    EXPECT_THAT(host.saves(), IsEmpty());
}

TEST_F(DocumentStore, EveryBuiltInTableIsLoadedAndSurvivesATripThroughItsReader) {
    const std::pair<const char*, std::function<StringMap()>> tables[] = {
        {kSkillDocument, [] { return data().getSkillOrginData(); }},
        {kLevelDocument, [] { return data().getLevelOrginData(); }},
        {kPropFreqDocument, [] { return data().getPropFreqOrginData(); }},
        {kLotteryDocument, [] { return LotteryManager::getInstance().getLotteryOrginData(); }},
        {kLevelCountDocument, [] { return data().getLevelWinCountMap(); }},
    };
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        restart();
        const StringMap builtIn = table();
        // Two empty tables would compare as equal and prove nothing.
        ASSERT_FALSE(builtIn.empty());
        // Memory is wiped here, so the table seen afterwards can only come from loading it by
        // name.
        resetSingletons();
        documents().loadConfigMap(name);
        EXPECT_EQ(host.documents[name], builtIn);
        EXPECT_EQ(table(), builtIn);
    }
}

TEST_F(DocumentStore, SavedAmountsAreReadAsTheGameReadsANumberAndTheLevelFromTheFirst) {
    host.documents[kUserDocument] = {
        {"diamond", " 12"}, {"xiancao", "12abc"}, {"xianguo", "+7"},  {"key", "-99999999999"},
        {"power", "-3"},    {"passLevel", "-5"},  {"max_power", "0"}, {"id", std::string("a\0b", 3)}};
    restart();
    // Leading space, a plus sign and trailing text are dropped, and a number too low for 32 bits
    // stops at the lowest one. A level below 1 becomes 1 and a max_power of 0 becomes 5, while a
    // power of -3 stays. The id keeps its zero byte.
    const StringMap mended = {
        {"diamond", "12"}, {"xiancao", "12"},  {"xianguo", "7"},   {"key", "-2147483648"},
        {"power", "-3"},   {"passLevel", "1"}, {"max_power", "5"}, {"id", std::string("a\0b", 3)}};
    for (const auto& [name, text] : mended)
        EXPECT_EQ(textOf(data().getUserOrginData(), name), text) << name;
    EXPECT_THAT(host.toasts(), ElementsAre("Some values in your save made no sense and have been mended."));
    // One problem for each changed value, as power and id pass untouched, but a single toast for
    // all six.
    EXPECT_EQ(log::problems().size(), 6u);
    log::clearProblems();

    // Saving the mended values ends the matter: the next restart has nothing to mend or to tell.
    documents().commitDataToFile(kUserDocument);
    host.forgetCalls();
    restart();
    for (const auto& [name, text] : mended)
        EXPECT_EQ(textOf(host.documents[kUserDocument], name), text) << name;
    EXPECT_THAT(host.toasts(), IsEmpty());
    EXPECT_THAT(log::problems(), IsEmpty());
}

TEST_F(DocumentStore, AMendedValueIsQuotedWholeWithItsControlCharactersEscaped) {
    // The literal is split because \02 would be read as one octal escape. The length of 4 keeps
    // the zero byte and what follows it; reading the number stops at that byte and gives 1.
    host.documents[kUserDocument] = {{"diamond", std::string("1\0"
                                                             "2\n",
                                                             4)},
                                     {"passLevel", "3"}};
    restart();
    EXPECT_EQ(data().number(UserDataKey::Diamond), 1);
    EXPECT_THAT(log::problems(),
                ElementsAre(R"(the saved diamond "1\u00002\u000A" is not what the game writes; it is taken as "1")"));
}

TEST_F(DocumentStore, UnknownNamesAndPathsChangeNothing) {
    documents().commitDataToFile("userinfo");
    documents().updateConfigMap("userinfo");
    documents().loadConfigMap("userinfo");
    documents().loadLocalFileData("./fonts/chn_words.txt");
    // The commit under an unknown name sends no save; the host only sees two reads.
    EXPECT_THAT(traffic(), ElementsAre("getConfigInfo userinfo", "getConfigInfo userinfo"));
    EXPECT_EQ(data().getChineseTip(1), "");
    EXPECT_FALSE(documents().isUserDocumentLoaded());
}

TEST_F(DocumentStore, TheNewDayCheckSendsTheMarkAndAppliesTheAnswerWithoutSaving) {
    restart();
    const std::string yesterday = std::to_string(host.now - RecordingHost::kSecondsPerDay);
    data().updateUserData(UserDataKey::FlagDay, yesterday);
    host.forgetCalls();

    // An empty answer must leave the data alone, the mark included, so that the next check can
    // still find the new day.
    host.answers[HostMethod::CheckNewDay] = "";
    const StringMap before = data().getUserOrginData();
    documents().checkNewDay();
    EXPECT_EQ(data().getUserOrginData(), before);

    host.answers.clear();
    documents().checkNewDay();
    EXPECT_EQ(data().number(UserDataKey::LinkLogin), 2);
    EXPECT_EQ(data().getUserData(UserDataKey::FlagDay), std::to_string(host.now));
    // Both checks send the same mark, which shows the failed one did not move it, and no save
    // appears: storing the new day is left to a later commit.
    EXPECT_THAT(traffic(), ElementsAre("checkNewDay " + yesterday, "checkNewDay " + yesterday));
}

} // namespace
} // namespace vork::test
