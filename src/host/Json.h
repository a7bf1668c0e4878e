#pragma once

#include "data/StringMap.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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
    /// How many members the reader was told not to keep, which are left out whatever they hold, and the first.
    std::size_t unkept = 0;
    std::string firstUnkept;
    /// Where the object ends in the text, for `readLeading`.
    std::size_t end = 0;
    /// Why the text is not such an object; empty when it is one.
    std::string error;
    /// Whether the text is not JSON at all, rather than JSON of another shape.
    bool isMalformed = false;
};

/// The members that a reader wants; every one when empty.
using Keeps = std::function<bool(std::string_view name)>;

/// The text up to its first NUL, which must be one value. Values nested deeper than any document are refused.
Parsed read(const std::string& text);
Parsed readWrapped(const std::string& text);
/// The object at the start of the text, NULs included, without a look at what follows it (from `end` on). Members
/// that `keeps` does not want are counted, and nothing of them is kept.
Parsed readLeading(std::string_view text, const Keeps& keeps = {});

/// Compact, in the order of the keys.
std::string write(const StringMap& members);
std::string writeWrapped(const StringMap& members);
/// How many bytes `write` gives, of the members or of one text among them, without writing them.
std::size_t writtenSize(const StringMap& members);
std::size_t writtenSize(std::string_view text);

/// How much of a text a message quotes, as a text read from a save may be megabytes long.
inline constexpr std::size_t kQuotedLength = 40;
/// A text as a message quotes it: in quotes, with its quotes, backslashes and control characters escaped as JSON
/// escapes them, and cut after `longest` characters, so that no message is cut short or broken by what it quotes.
std::string quoted(std::string_view text, std::size_t longest = kQuotedLength);

} // namespace vork::json
