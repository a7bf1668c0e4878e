#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace vork {

/// The base of everything held through `Ref` and `Weak`. The count lives in the object, so a handle can be made
/// from any plain pointer to it, `this` included. Instances come from `make`.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    /// Outlives the object for as long as a weak handle watches it.
    struct Watch {
        int holders = 1;
        bool alive = true;
    };

    void retain() const { ++count; }
    void release() const;
    Watch* startWatching() const;
    static void stopWatching(Watch* watch);

    mutable int count = 1;
    mutable Watch* watch = nullptr;
};

/// A counted handle. It converts to a plain pointer, which is what functions that do not keep the object take.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target) {
        if (object)
            static_cast<const Counted*>(object)->retain();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object)
            static_cast<const Counted*>(object)->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    template <class... Args>
    static Ref make(Args&&... args) {
        Ref made;
        made.object = new T(std::forward<Args>(args)...);
        return made;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::make(std::forward<Args>(args)...);
}

/// A handle that does not keep its object and reads null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : object(target), watch(target ? static_cast<const Counted*>(target)->startWatching() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& other) : Weak(other.get()) {}
    Weak(const Weak& other) : object(other.object), watch(other.watch) {
        if (watch)
            ++watch->holders;
    }
    ~Weak() { Counted::stopWatching(watch); }
    Weak& operator=(Weak other) noexcept {
        std::swap(object, other.object);
        std::swap(watch, other.watch);
        return *this;
    }

    T* get() const { return watch && watch->alive ? object : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object = nullptr;
    Counted::Watch* watch = nullptr;
};

/// Wraps a callback so that it does nothing once `owner` is gone: `whileAlive(this, [this] { refresh(); })`.
template <class Function>
auto whileAlive(const Counted* owner, Function function) {
    return [weak = Weak<const Counted>(owner), function = std::move(function)](auto&&... args) {
        if (const Ref<const Counted> held = weak.get())
            function(std::forward<decltype(args)>(args)...);
    };
}

} // namespace vork
