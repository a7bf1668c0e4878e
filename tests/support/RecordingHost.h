#pragma once

#include "host/Host.h"

#include <map>
#include <string>
#include <vector>

namespace vork::test {

/// A host in memory. It serves the game for as long as it exists, so a fixture only has to hold one.
class RecordingHost : public Host {
public:
    /// The method's or report's name, then its arguments as `toText` gives them: {"showToast", "Locked"}.
    using Call = std::vector<std::string>;

    static constexpr long long kSecondsPerDay = 24 * 60 * 60;

    /// Unix seconds. Days begin at midnight UTC; this is 10:00, outside every sale window.
    long long now = 20'000 * kSecondsPerDay + 10 * 60 * 60;
    /// What has been saved, and what loading finds, by document name.
    std::map<std::string, StringMap> documents;
    /// An entry takes the place of the method's usual behaviour: `answers[HostMethod::GetSystemTimeConnFlag] = 0`.
    std::map<HostMethod, Value> answers;

    std::vector<Call> calls;
    std::vector<Call> analytics;
    std::vector<Call> platformLog;

    /// The recorded calls of one method, by its name at the host.
    std::vector<Call> callsTo(std::string_view name) const;
    std::vector<std::string> toasts() const;
    /// The name of the document of each save, in order.
    std::vector<std::string> saves() const;
    void forgetCalls();

    Value call(HostMethod method, const HostArguments& arguments) override;
    void reportAnalytics(std::string_view name, const HostArguments& arguments) override;
    bool writePlatformLog(const std::string& level, const std::string& tag, const std::string& message) override;

private:
    std::vector<std::string> firstArguments(HostMethod method) const;
    std::string newDayAnswer(long long flagDay) const;
};

} // namespace vork::test
