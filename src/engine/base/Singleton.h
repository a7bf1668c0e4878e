#pragma once

#include <memory>

namespace vork {

/// Destroys every singleton, the youngest first, so that a test or a restart begins clean.
void resetSingletons();

namespace detail {
void adoptSingleton(std::shared_ptr<void> instance);
} // namespace detail

/// The base of a manager that is made on first use: `class AudioPlayer : public Singleton<AudioPlayer>`.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        if (!instance) {
            auto made = std::make_shared<T>();
            self = instance = made.get();
            detail::adoptSingleton(std::move(made));
        }
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() {
        if (self == this)
            self = instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
    static inline Singleton* self = nullptr;
};

} // namespace vork
