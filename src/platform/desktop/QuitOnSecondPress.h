#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace vork {

/// What the desktop game does when the hall's back key asks it to log the player out. That key is Escape or Backspace,
/// which players also press to leave a dialog, so the first press only says how to quit, and play goes on: the game has
/// saved already. A second press while that notice still shows quits.
class QuitOnSecondPress {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr char kNotice[] = "Press Escape again to quit";

    QuitOnSecondPress(std::function<void()> quit, std::function<void(const std::string& text)> toast,
                      std::function<Clock::time_point()> now = Clock::now);

    void operator()();

private:
    std::function<void()> quit;
    std::function<void(const std::string& text)> toast;
    std::function<Clock::time_point()> now;
    std::optional<Clock::time_point> firstPress;
};

} // namespace vork
