#include "host/Json.h"

#include "engine/files/RapidJson.h"

#include <fmt/format.h>

#include <set>
#include <utility>

namespace vork::json {
namespace {

constexpr char kWrapper[] = "user";
/// The documents are flat objects of texts, so a value that nests deeper than this is no document. It is refused as
/// soon as it is met, before the parser has spent anything on it.
constexpr int kDeepest = 32;
constexpr char kTooDeep[] = "It nests deeper than any document.";

/// Takes the text members of the object that holds them (the root, or its wrapper) as the parser meets them, and
/// nothing of what other values hold.
class Collector : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Collector> {
public:
    Collector(bool wrapped, const Keeps& keeps) : membersDepth(wrapped ? 2 : 1), keeps(keeps) {}

    bool Default() { return value({}, false); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return value({text, length}, true); }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (inMembers && depth == membersDepth)
            name.assign(text, length);
        else if (isWrapped() && depth == 1)
            atWrapper = !wrapperSeen && std::string_view(text, length) == kWrapper;
        return true;
    }

    /// What was read, once the parser is done.
    Parsed result(const rapidjson::ParseResult& outcome) {
        if (tooDeep)
            return {.error = kTooDeep, .isMalformed = true};
        if (outcome.IsError())
            return {.error = rapidjson::GetParseError_En(outcome.Code()), .isMalformed = true};
        if (notAnObject)
            return {.error = "Not an object."};
        if (isWrapped() && !wrapperSeen)
            return {.error = "No wrapper."};
        return std::move(parsed);
    }

private:
    bool isWrapped() const { return membersDepth == 2; }

    /// A value that is no object or list, at the current depth.
    bool value(std::string_view text, bool isText) {
        if (depth == 0 || (isWrapped() && depth == 1 && std::exchange(atWrapper, false)))
            notAnObject = wrapperSeen = true;
        else if (inMembers && depth == membersDepth)
            member(text, isText);
        return true;
    }

    bool open(bool isObject) {
        if (depth == kDeepest) {
            tooDeep = true;
            return false;
        }
        const bool opensWrapper = isWrapped() && depth == 1 && std::exchange(atWrapper, false);
        if (depth == 0 || opensWrapper) {
            wrapperSeen = wrapperSeen || opensWrapper;
            notAnObject = notAnObject || !isObject;
            inMembers = isObject && depth + 1 == membersDepth;
        } else if (inMembers && depth == membersDepth) {
            member({}, false);
        }
        ++depth;
        return true;
    }

    bool close() {
        --depth;
        if (depth < membersDepth)
            inMembers = false;
        return true;
    }

    void member(std::string_view text, bool isText) {
        if (keeps && !keeps(name)) {
            if (parsed.unkept++ == 0)
                parsed.firstUnkept = name;
            return;
        }
        const bool isRepeated = isText ? skippedNames.contains(name) || !parsed.members.emplace(name, text).second
                                       : parsed.members.contains(name) || !skippedNames.insert(name).second;
        if (isRepeated && parsed.firstRepeated.empty())
            parsed.firstRepeated = name;
        if (!isText && !std::exchange(parsed.skippedSome, true))
            parsed.firstSkipped = name;
    }

    int membersDepth;
    const Keeps& keeps;
    Parsed parsed;
    std::set<std::string, std::less<>> skippedNames;
    std::string name;
    int depth = 0;
    bool inMembers = false;
    bool atWrapper = false;
    bool wrapperSeen = false;
    bool notAnObject = false;
    bool tooDeep = false;
};

/// Where the writer puts a document: straight into the text that is returned.
struct Appender {
    using Ch = char;
    std::string& text;
    void Put(char byte) { text += byte; }
    void Flush() {}
};

enum class Extent { Whole, Leading };

Parsed parse(std::string_view text, bool wrapped, const Keeps& keeps, Extent extent) {
    Collector collector(wrapped, keeps);
    rapidjson::MemoryStream stream(text.data(), text.size());
    // With room for the longest text that it may hold, so that its stack never grows by copying.
    rapidjson::Reader reader(nullptr, text.size() + 1);
    // Iterative, so that no text reaches the end of the stack before it is refused.
    constexpr unsigned kWhole = rapidjson::kParseIterativeFlag;
    const rapidjson::ParseResult outcome =
        extent == Extent::Whole ? reader.Parse<kWhole>(stream, collector)
                                : reader.Parse<kWhole | rapidjson::kParseStopWhenDoneFlag>(stream, collector);
    Parsed parsed = collector.result(outcome);
    parsed.end = stream.Tell();
    return parsed;
}

/// The text as far as a C string of it goes.
std::string_view toFirstNul(const std::string& text) {
    return std::string_view(text).substr(0, text.find('\0'));
}

} // namespace

Parsed read(const std::string& text) {
    return parse(toFirstNul(text), false, {}, Extent::Whole);
}

Parsed readWrapped(const std::string& text) {
    return parse(toFirstNul(text), true, {}, Extent::Whole);
}

Parsed readLeading(std::string_view text, const Keeps& keeps) {
    return parse(text, false, keeps, Extent::Leading);
}

std::string write(const StringMap& members) {
    // Into a text of the size it will have, as a document may be megabytes long.
    std::string text;
    text.reserve(writtenSize(members));
    Appender appender{text};
    rapidjson::Writer<Appender> writer(appender);
    writer.StartObject();
    // By length: a name or value read from a save may hold a NUL, and must come back as it was.
    for (const auto& [key, value] : members) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return text;
}

std::size_t writtenSize(std::string_view text) {
    std::size_t size = 2;
    for (const char byte : text) {
        switch (byte) {
        case '"':
        case '\\':
        case '\b':
        case '\t':
        case '\n':
        case '\f':
        case '\r': size += 2; break;
        default: size += static_cast<unsigned char>(byte) < 0x20 ? 6 : 1;
        }
    }
    return size;
}

std::size_t writtenSize(const StringMap& members) {
    // The braces, and a colon and a comma or a closing brace for each.
    std::size_t size = members.empty() ? 2 : 1;
    for (const auto& [key, value] : members)
        size += writtenSize(key) + writtenSize(value) + 2;
    return size;
}

std::string writeWrapped(const StringMap& members) {
    const std::string front = std::string("{\"") + kWrapper + "\":";
    std::string text;
    text.reserve(front.size() + writtenSize(members) + 1);
    return text.append(front).append(write(members)).append("}");
}

std::string quoted(std::string_view text, std::size_t longest) {
    std::string shown = "\"";
    std::size_t characters = 0;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // A byte that goes on a character does not begin one.
        if ((code & 0xC0) != 0x80 && characters++ == longest) {
            shown += "...";
            break;
        }
        if (code < 0x20 || code == 0x7F)
            shown += fmt::format("\\u{:04X}", code);
        else if (byte == '"' || byte == '\\')
            shown += {'\\', byte};
        else
            shown += byte;
    }
    return shown + "\"";
}

} // namespace vork::json
