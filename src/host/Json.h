#pragma once

#include "data/StringMap.h"

#include <string>

/// The one form of JSON that the game and its hosts exchange: an object whose members are strings. The game saves
/// it wrapped as {"user":{...}}, and expects it back without the wrapper.
namespace vork::json {

struct Parsed {
    /// The members that are strings, whole, NULs included. Of two with one name the first counts.
    StringMap members;
    /// The name of the first member that is given more than once; empty when each is given once.
    std::string firstRepeated;
    /// Whether there were members of other types, which are left out.
    bool skippedSome = false;
    /// The name of the first of them.
    std::string firstSkipped;
    /// Why the text is not such an object; empty when it is one.
    std::string error;
    /// Whether the text is not JSON at all, rather than JSON of another shape.
    bool isMalformed = false;
};

Parsed read(const std::string& text);
Parsed readWrapped(const std::string& text);

/// Compact, in the order of the keys.
std::string write(const StringMap& members);
std::string writeWrapped(const StringMap& members);

} // namespace vork::json
