#pragma once

#include "data/StringMap.h"
#include "engine/base/Value.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vork {

/// Everything that the game can ask of its host. `JniDataManager` says what each method takes and answers.
enum class HostMethod {
    GetConfigInfo,
    SaveUserInfo,
    CheckNewDay,
    GetCurrentTimestamp,
    GetPointHourUnixTime,
    GetClientTempData,
    GetSystemVersionCode,
    GetClipboardStr,
    GetSystemTimeConnFlag,
    CheckTheSameDay,
    CheckNetConnected,
    ShowToast,
    SubmitSummaryInfo,
    SubmitLotteryInfo,
    CheckAppUpdate,
    Login,
    Register,
    Async,
    ThirdLogout,
    CallGameProductPhone,
    OpenFeedBack,
    ShareApp,
    StartApp,
    ShowLoadDialog,
    CloseLoadDialog,
    ShowBlockDialog,
};

/// A method as a Java host declares it. The other hosts use the same name in their logs.
struct HostMethodInfo {
    HostMethod method;
    const char* name;
    const char* signature;
};

const HostMethodInfo& describe(HostMethod method);

using HostArgument = std::variant<long long, double, std::string, StringMap>;
using HostArguments = std::vector<HostArgument>;

/// For logs and tests: 7, 0.5, some text, {a=1, b=2}.
std::string toText(const HostArgument& argument);
/// For logs: name(first, second).
std::string toText(std::string_view name, const HostArguments& arguments);

/// The outside world: stored documents, the clock, toasts, the player's account and analytics. The host that was
/// made last serves the game until it is destroyed; `resetSingletons` leaves it alone. Game code talks to it through
/// `JniDataManager` and `AnalyseDataManager`. A host may call back into the game from inside any call.
class Host {
public:
    /// While there is no host, a stand-in that answers nothing.
    static Host& current();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// The empty value stands for no answer, and reads as "", 0 or false.
    virtual Value call(HostMethod method, const HostArguments& arguments) = 0;
    /// Hands one report to the analytics service, and forgets it.
    virtual void reportAnalytics(std::string_view name, const HostArguments& arguments);
    /// Writes a line to the platform's own log at a level such as "d" or "e". False when it has no such log.
    virtual bool writePlatformLog(const std::string& level, const std::string& tag, const std::string& message);

protected:
    Host();
};

} // namespace vork
