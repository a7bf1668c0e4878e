#include "host/Host.h"

#include "engine/base/Log.h"

#include <fmt/core.h>

namespace vork {
namespace {

// A row's position is its key, as `describe` indexes by the enum's number: a new method needs the
// same place here as in `HostMethod`. The descriptor (IIIII)V takes five ints and returns nothing.
constexpr HostMethodInfo kMethods[] = {
    {HostMethod::GetConfigInfo, "getConfigInfo", "(Ljava/lang/String;)Ljava/lang/String;"},
    {HostMethod::SaveUserInfo, "saveUserInfo", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {HostMethod::CheckNewDay, "checkNewDay", "(Ljava/lang/String;)Ljava/lang/String;"},
    {HostMethod::GetCurrentTimestamp, "getCurrentTimestamp", "(I)Ljava/lang/String;"},
    {HostMethod::GetPointHourUnixTime, "getPointHourUnixTime", "(I)Ljava/lang/String;"},
    {HostMethod::GetClientTempData, "getClientTempData", "(I)Ljava/lang/String;"},
    {HostMethod::GetSystemVersionCode, "getSystemVersionCode", "()Ljava/lang/String;"},
    {HostMethod::GetClipboardStr, "getClipboardStr", "()Ljava/lang/String;"},
    {HostMethod::GetSystemTimeConnFlag, "getSystemTimeConnFlag", "()I"},
    {HostMethod::CheckTheSameDay, "checkTheSameDay", "(Ljava/lang/String;)Z"},
    {HostMethod::CheckNetConnected, "checkNetConnected", "()Z"},
    {HostMethod::ShowToast, "showToast", "(Ljava/lang/String;)V"},
    {HostMethod::SubmitSummaryInfo, "submitSummaryInfo", "(Ljava/util/Map;)V"},
    {HostMethod::SubmitLotteryInfo, "submitLotteryInfo", "(IIIII)V"},
    {HostMethod::CheckAppUpdate, "checkAppUpdate", "()V"},
    {HostMethod::Login, "login", "()V"},
    {HostMethod::Register, "register", "()V"},
    {HostMethod::Async, "async", "()V"},
    {HostMethod::ThirdLogout, "thirdLogout", "()V"},
    {HostMethod::CallGameProductPhone, "callGameProductPhone", "()V"},
    {HostMethod::OpenFeedBack, "openFeedBack", "()V"},
    {HostMethod::ShareApp, "shareApp", "()V"},
    {HostMethod::StartApp, "startApp", "()V"},
    {HostMethod::ShowLoadDialog, "showLoadDialog", "()V"},
    {HostMethod::CloseLoadDialog, "closeLoadDialog", "()V"},
    {HostMethod::ShowBlockDialog, "showBlockDialog", "()V"},
};

constexpr bool listsEveryMethodInOrder() {
    int index = 0;
    for (const HostMethodInfo& info : kMethods)
        if (static_cast<int>(info.method) != index++)
            return false;
    // Catches rows left off the end. The last enumerator is named here, so one added after it has
    // to take its place.
    return index == static_cast<int>(HostMethod::ShowBlockDialog) + 1;
}
static_assert(listsEveryMethodInOrder());

class AbsentHost : public Host {
public:
    Value call(HostMethod, const HostArguments&) override { return {}; }
};

struct ArgumentText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const StringMap& map) const {
        std::string entries;
        for (const auto& [key, value] : map)
            entries += fmt::format("{}{}={}", entries.empty() ? "" : ", ", key, value);
        return "{" + entries + "}";
    }
    std::string operator()(auto number) const { return fmt::format("{}", number); }
};

Host* serving = nullptr;

} // namespace

const HostMethodInfo& describe(HostMethod method) {
    return kMethods[static_cast<int>(method)];
}

std::string toText(const HostArgument& argument) {
    return std::visit(ArgumentText{}, argument);
}

std::string toText(std::string_view name, const HostArguments& arguments) {
    std::string list;
    // The first argument is told by its address, not by an empty `list`, because it may itself be
    // an empty text: "" and 7 give name(, 7).
    for (const HostArgument& argument : arguments)
        list += (&argument == arguments.data() ? "" : ", ") + toText(argument);
    return fmt::format("{}({})", name, list);
}

Host::Host() {
    serving = this;
}

Host::~Host() {
    // Destroying an older host leaves the newer one serving. Destroying the newer one leaves none,
    // and the older does not come back.
    if (serving == this)
        serving = nullptr;
}

Host& Host::current() {
    if (serving)
        return *serving;
    // Built only when `serving` is null, so it cannot displace a real host, although its base
    // constructor points `serving` at it too. A host made later takes over from it.
    static AbsentHost absent;
    return absent;
}

void Host::reportAnalytics(std::string_view name, const HostArguments& arguments) {
    log::info("analytics: " + toText(name, arguments));
}

bool Host::writePlatformLog(const std::string&, const std::string&, const std::string&) {
    return false;
}

} // namespace vork
