/*
 * Formats lines for the engine's log, and hands others to the platform's log, with a notice in the
 * engine's log when that fails.
 */
#include "shell/LogUtil.h"

#include "engine/base/Log.h"
#include "host/Host.h"

#include <array>
#include <cstdio>
#include <fmt/core.h>

namespace vork {
namespace {
constexpr std::array kLabels{"(verbose)\t", "(debug)\t\t", "(info)\t\t", "(warn)\t\t", "(error)\t\t"};
constexpr std::size_t kLongestLine = 102'400;
} // namespace

void LogUtil::printLog(LogLevel level, const char* format, std::va_list arguments) {
    // A longer line is cut to 102,399 characters, as `vsnprintf` keeps one place for the
    // terminator. `c_str` below stops there, so the unused rest is not logged.
    std::string buffer(kLongestLine, '\0');
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    log::info(fmt::format("{} :{}", kLabels.at(static_cast<std::size_t>(level)), buffer.c_str()));
}

void LogUtil::printAndroidLog(const std::string& method, const std::string& message) {
    if (!Host::current().writePlatformLog(method, "Vork", message))
        log::info("the jni method is not exits");
}

} // namespace vork
