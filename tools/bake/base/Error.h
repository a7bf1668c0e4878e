#pragma once

#include <fmt/core.h>
#include <stdexcept>
#include <string>

namespace vork::bake {

/// A fault in a source. It gathers the places it passes on its way up, outermost first.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw Error(fmt::format(reason, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `place` in front of any error that it raises.
template <class Work>
auto within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const Error& error) {
        fail("{}: {}", place, error.what());
    }
}

} // namespace vork::bake
