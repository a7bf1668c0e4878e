#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vork {

/// Values by a 64-bit key, laid side by side in one array: a look-up reads the slot that the key falls in and mostly
/// nothing past the next one, where a map of nodes follows pointers to a bucket and to nodes scattered over the heap.
/// What is looked up every frame, after the frame before has let the cache go cold, costs a miss or two in place of
/// several. Adding may move the values, so a pointer into the table holds only until the next `insert`.
template <class Value>
class KeyTable {
public:
    Value* find(std::uint64_t key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    const Value* find(std::uint64_t key) const {
        if (slots.empty())
            return nullptr;
        for (std::size_t at = home(key);; at = (at + 1) & mask()) {
            const Slot& slot = slots[at];
            if (!slot.used)
                return nullptr;
            if (slot.key == key)
                return &slot.value;
        }
    }
    bool contains(std::uint64_t key) const { return find(key) != nullptr; }

    /// The value under `key`, made as `Value{}` when there is none.
    Value& operator[](std::uint64_t key) {
        if (Value* found = find(key))
            return *found;
        return insert(key, Value{});
    }
    /// Puts `value` under `key`, which must not be in the table yet.
    Value& insert(std::uint64_t key, Value value) {
        // At most half full, so that a run of used slots stays short.
        if (2 * (count + 1) > slots.size())
            resize(std::max<std::size_t>(16, 2 * slots.size()));
        ++count;
        return place(key, std::move(value));
    }

    /// Takes out every entry for which `erase(key, value)` holds.
    template <class Erase>
    void eraseIf(Erase erase) {
        bool erased = false;
        for (Slot& slot : slots)
            if (slot.used && erase(std::as_const(slot.key), slot.value)) {
                slot = Slot{};
                --count;
                erased = true;
            }
        // A slot emptied in a run would hide the keys past it, which are placed again.
        if (erased)
            resize(slots.size());
    }
    std::size_t size() const { return count; }

private:
    struct Slot {
        std::uint64_t key = 0;
        bool used = false;
        Value value{};
    };

    std::size_t mask() const { return slots.size() - 1; }
    /// The key's bits mixed once more, so that keys alike in their low bits still fall apart.
    std::size_t home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - std::countr_zero(slots.size())));
    }
    Value& place(std::uint64_t key, Value value) {
        std::size_t at = home(key);
        while (slots[at].used)
            at = (at + 1) & mask();
        slots[at] = {key, true, std::move(value)};
        return slots[at].value;
    }
    void resize(std::size_t size) {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(size));
        for (Slot& slot : old)
            if (slot.used)
                place(slot.key, std::move(slot.value));
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
};

} // namespace vork
