/*
 * Remembers when the key was last pressed and quits if the next press comes within the time the
 * notice is shown.
 */
#include "platform/desktop/QuitOnSecondPress.h"

#include "platform/desktop/Toast.h"

#include <utility>

namespace vork {

QuitOnSecondPress::QuitOnSecondPress(std::function<void()> quit, std::function<void(const std::string& text)> toast,
                                     std::function<Clock::time_point()> now)
    : quit(std::move(quit)), toast(std::move(toast)), now(std::move(now)) {}

void QuitOnSecondPress::operator()() {
    static const auto patience =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(toastSeconds(kNotice)));
    const Clock::time_point pressed = now();
    // A press after that time counts as a first one again: it restarts the wait and repeats the
    // notice.
    if (firstPress && pressed - *firstPress <= patience) {
        // Cleared before quitting, so that if play continues, the next press only shows the
        // notice.
        firstPress.reset();
        quit();
        return;
    }
    firstPress = pressed;
    toast(kNotice);
}

} // namespace vork
