#pragma once

#include <cstdarg>
#include <string>

namespace vork {

enum class LogLevel { Verbose, Debug, Info, Warn, Error };

/// Trace lines, which the shipped game does not write, and the two ways of writing one all the same.
class LogUtil {
public:
    LogUtil() = delete;

    static void verbose(const char*, ...) {}
    static void debug(const char*, ...) {}
    static void info(const char*, ...) {}
    static void warn(const char*, ...) {}
    static void error(const char*, ...) {}

    /// Writes a printf-style line to the engine's log, behind the level's label.
    static void printLog(LogLevel level, const char* format, std::va_list arguments);
    /// Writes to the platform's own log; `method` is its level, such as "d" or "e".
    static void printAndroidLog(const std::string& method, const std::string& message);
};

} // namespace vork
