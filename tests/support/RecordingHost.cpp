/*
 * Stands in for the platform behind the game: it writes down every call as text and answers from
 * its own memory. `call` records first, then looks for an answer set by the test, and only then
 * falls back on the usual behaviour. Time stands still at `now` until a test moves it.
 */
#include "support/RecordingHost.h"

#include "host/Json.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace vork::test {
namespace {

RecordingHost::Call record(std::string_view name, const HostArguments& arguments) {
    RecordingHost::Call call{std::string(name)};
    for (const HostArgument& argument : arguments)
        call.push_back(toText(argument));
    return call;
}

} // namespace

std::vector<RecordingHost::Call> RecordingHost::callsTo(std::string_view name) const {
    std::vector<Call> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [&](const Call& call) { return call[0] == name; });
    return found;
}

// Only for methods that are called with at least one argument, as the first one is read unchecked.
std::vector<std::string> RecordingHost::firstArguments(HostMethod method) const {
    std::vector<std::string> found;
    for (const Call& call : callsTo(describe(method).name))
        found.push_back(call[1]);
    return found;
}

std::vector<std::string> RecordingHost::toasts() const {
    return firstArguments(HostMethod::ShowToast);
}

std::vector<std::string> RecordingHost::saves() const {
    return firstArguments(HostMethod::SaveUserInfo);
}

// Forgets only what was recorded; saved documents, set answers and the clock stay.
void RecordingHost::forgetCalls() {
    calls.clear();
    analytics.clear();
    platformLog.clear();
}

// Counts midnights, not spans of 24 hours: from 23:59 to 00:01 is one day. One day gives "1" for
// both flags, two days give a new day that does not continue, and a flag of 0 lies 20000 days
// back.
std::string RecordingHost::newDayAnswer(long long flagDay) const {
    const long long days = now / kSecondsPerDay - flagDay / kSecondsPerDay;
    return json::write({{"time_new_day", days >= 1 ? "1" : "0"},
                        {"time_continue_flag", days == 1 ? "1" : "0"},
                        {"time_current", std::to_string(now)}});
}

Value RecordingHost::call(HostMethod method, const HostArguments& arguments) {
    // Recorded before `answers` is asked, so calls with a set answer show up as well.
    const Call made = calls.emplace_back(record(describe(method).name, arguments));
    if (answers.contains(method))
        return answers[method];
    switch (method) {
    case HostMethod::GetConfigInfo: return documents.contains(made[1]) ? json::write(documents[made[1]]) : "";
    // Replaces the whole document, so keys left out of the new text are gone.
    case HostMethod::SaveUserInfo: documents[made[1]] = json::readWrapped(made[2]).members; return {};
    case HostMethod::CheckNewDay: return newDayAnswer(std::atoll(made[1].c_str()));
    case HostMethod::GetCurrentTimestamp: return std::to_string(now);
    // Midnight of the current day plus the hour asked for: at 10:00, "12" gives a time 7200
    // seconds ahead.
    case HostMethod::GetPointHourUnixTime:
        return std::to_string(now - now % kSecondsPerDay + std::stoi(made[1]) * 60 * 60);
    case HostMethod::GetClientTempData: return made[1] == "198" ? "1" : "";
    case HostMethod::GetSystemVersionCode: return "1.0";
    case HostMethod::GetSystemTimeConnFlag: return 1;
    default: return {};
    }
}

void RecordingHost::reportAnalytics(std::string_view name, const HostArguments& arguments) {
    analytics.push_back(record(name, arguments));
}

bool RecordingHost::writePlatformLog(const std::string& level, const std::string& tag, const std::string& message) {
    platformLog.push_back({level, tag, message});
    return true;
}

} // namespace vork::test
