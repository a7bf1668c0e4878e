#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace vork::fuzz {

/// Turns a fuzzer's input into the values of one test: numbers from its end, texts from its front. It is ours rather
/// than the fuzzer's, so that the kept cases mean the same in a build without the fuzzer. Once the input is used up,
/// every number is its range's lowest and every text is empty.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    std::size_t remaining() const { return size; }

    template <class T>
    T takeInRange(T low, T high) {
        static_assert(std::is_integral_v<T>);
        using Wide = std::uint64_t;
        const Wide range = static_cast<Wide>(high) - static_cast<Wide>(low);
        Wide taken = 0;
        for (std::size_t bits = 0; bits < 8 * sizeof(T) && (range >> bits) > 0 && size > 0; bits += 8)
            taken = (taken << 8) | data[--size];
        if (range != std::numeric_limits<Wide>::max())
            taken %= range + 1;
        return static_cast<T>(static_cast<Wide>(low) + taken);
    }

    template <class T>
    T take() {
        return takeInRange(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }

    bool takeBool() { return (take<std::uint8_t>() & 1) != 0; }

    template <class T, std::size_t count>
    T pick(const T (&values)[count]) {
        return values[takeInRange<std::size_t>(0, count - 1)];
    }

    /// Up to a backslash that is followed by anything but another one, which stands for a single backslash.
    std::string takeText() {
        std::string text;
        while (size > 0) {
            const char next = takeChar();
            if (next == '\\' && size > 0 && takeChar() != '\\')
                break;
            text += next;
        }
        return text;
    }

    std::string takeRest() {
        std::string text(reinterpret_cast<const char*>(data), size);
        data += size;
        size = 0;
        return text;
    }

private:
    char takeChar() {
        --size;
        return static_cast<char>(*data++);
    }

    const std::uint8_t* data;
    std::size_t size;
};

} // namespace vork::fuzz
