#pragma once

#include "data/StringMap.h"
#include "engine/base/Singleton.h"

#include <string>

namespace vork {

/// What a host does to a balance that it pushes. Other values that it may push are always set.
enum class PushOp { Add = 1, Subtract = 2, Set = 3 };

/// The game's side of the bridge to its `Host`, whichever that is. Calls return when the host has answered; one that
/// the host lacks does nothing and gives "", 0 or false.
class JniDataManager : public Singleton<JniDataManager> {
public:
    // Documents

    /// The document's members as a JSON object; empty when it was never saved.
    std::string getFileInfo(const std::string& name);
    void saveFileInfo(const std::string& name, const std::string& content);

    // The clock

    /// A JSON object that says whether a day has begun since the timestamp `flagDay`.
    std::string checkNewDay(const std::string& flagDay);
    /// Unix time as text. Kind 0 is the clock to ask while `queryAutoTimeFlag` is set, kind 1 the other.
    std::string getSystemNowDate(int kind);
    /// The Unix time of that hour of today, as text.
    std::string getPointHourUnixTime(int hour);
    /// Not 0 while the host's clock is synchronised.
    int queryAutoTimeFlag();
    bool checkTheSameDate(const std::string& date);

    // The device

    std::string getClientTempData(int key);
    std::string getSystemVersion();
    std::string getClipboardInfo();
    bool checkNetWordkConnected();

    // The player's account

    void playerLogin();
    void playerRegister();
    void playerAsync();
    void logout();
    void submitSummaryLevelInfo(const StringMap& summary);
    void submitLotteryInfo(int a, int b, int c, int d, int e);

    // The host's own screens

    void showToast(const std::string& text);
    void updateApp();
    void callGamePhone();
    void openFeedBack();
    void appShare();
    void startApp();
    void showLoadingDialog();
    void closeLoadingDialog();
    void showBlockUserDialog();

    // The host's six callbacks, which it makes on the game's thread. Keys are `UserDataKey` numbers and `op` is a
    // `PushOp`, but both come from outside and may be anything.

    /// Changes one of the values that a host may change, then saves. Ignored until the player's document is loaded.
    static void updateUserInfo(int key, int op, const std::string& value);
    /// One of the values that a host may read; "" for any other.
    static std::string queryUserInfo(int key);
    /// Step limits for levels 1, 2, ... as a comma list. Ignored until the player's document is loaded.
    static void updateGameStep(const std::string& steps);
    /// Read once, as loading ends: 0 switches sound and music off, 1 on.
    static void updateSouceStatus(int mode);
    /// Kept for the session. No shop reads it, because goods cost no money.
    static void reportPayMode(int mode);
    /// Accepted and ignored: the game picks its own sales.
    static void updateLimitShopData(const std::string&, const std::string&, const std::string&, const std::string&) {}

    /// Any player value, without the filter of `queryUserInfo`.
    static std::string getUserData(int key);
};

} // namespace vork
