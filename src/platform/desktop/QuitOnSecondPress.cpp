#include "platform/desktop/QuitOnSecondPress.h"

#include <utility>

namespace vork {

QuitOnSecondPress::QuitOnSecondPress(std::function<void()> quit, std::function<void(const std::string& text)> toast,
                                     std::function<Clock::time_point()> now)
    : quit(std::move(quit)), toast(std::move(toast)), now(std::move(now)) {}

void QuitOnSecondPress::operator()() {
    const Clock::time_point pressed = now();
    if (firstPress && pressed - *firstPress <= kPatience) {
        firstPress.reset();
        quit();
        return;
    }
    firstPress = pressed;
    toast(kNotice);
}

} // namespace vork
