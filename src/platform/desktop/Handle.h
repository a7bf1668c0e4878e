#pragma once

#include <unistd.h>

#include <utility>

namespace vork::saves {

/// An open file or folder, closed when the handle goes. Moving one hands the other its descriptor, so an assignment
/// closes what the target held once the source goes.
class Handle {
public:
    explicit Handle(int descriptor = -1) : descriptor(descriptor) {}
    ~Handle() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    int get() const { return descriptor; }

private:
    int descriptor;
};

} // namespace vork::saves
