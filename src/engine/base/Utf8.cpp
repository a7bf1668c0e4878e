/*
 * Cuts and filters UTF-8 by the class of each byte: a continuation byte has the top bits 10, and
 * the lead byte tells how many of them follow.
 */
#include "engine/base/Utf8.h"

#include <algorithm>

namespace vork::utf8 {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The bytes of the character that starts the text, or 0 when none does.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return lead == 0 ? 0 : 1;
    // C0 and C1 could only start overlong forms of ASCII, and a lead above F4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return length <= text.size() && std::ranges::all_of(text.substr(1, length - 1), isContinuation) ? length : 0;
}

} // namespace

std::string_view prefix(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size())
        return text;
    // "é" is C3 A9, so a cut at 1 lands on A9 and steps back to 0.
    while (bytes > 0 && isContinuation(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

std::string sanitize(std::string_view text) {
    std::string clean;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        clean += text.substr(0, length);
        // At least one byte goes each time, or a rejected byte would keep the loop from ending.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return clean;
}

} // namespace vork::utf8
