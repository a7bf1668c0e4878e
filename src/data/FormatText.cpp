/*
 * Copies a pattern from left to right with arguments in place of placeholders; inserted text is
 * not scanned again.
 */
#include "data/FormatText.h"

namespace vork::detail {

std::string fillPattern(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    const std::string* next = arguments.begin();
    while (!pattern.empty()) {
        const std::string_view token = pattern.substr(0, 2);
        const bool isFilled = (token == "%d" || token == "%s") && next != arguments.end();
        if (isFilled)
            text += *next++;
        else
            text += pattern.front();
        // For "%%" one sign was copied above, but both are dropped.
        pattern.remove_prefix(isFilled || token == "%%" ? 2 : 1);
    }
    return text;
}

} // namespace vork::detail
