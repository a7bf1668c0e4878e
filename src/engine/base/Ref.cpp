#include "engine/base/Ref.h"

namespace vork {

void Counted::release() const {
    if (--count > 0)
        return;
    if (watch) {
        watch->alive = false;
        stopWatching(std::exchange(watch, nullptr));
    }
    // A destructor may make a passing handle to its own object; that must not delete it again.
    count = 1;
    delete this;
}

Counted::Watch* Counted::startWatching() const {
    if (!watch)
        watch = new Watch;
    ++watch->holders;
    return watch;
}

void Counted::stopWatching(Watch* watch) {
    if (watch && --watch->holders == 0)
        delete watch;
}

} // namespace vork
