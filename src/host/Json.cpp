#include "host/Json.h"

#include "engine/files/RapidJson.h"

#include <set>
#include <utility>

namespace vork::json {
namespace {

constexpr char kWrapper[] = "user";

Parsed membersOf(const rapidjson::Value& object) {
    if (!object.IsObject())
        return {.error = "Not an object."};
    Parsed parsed;
    std::set<std::string> names;
    // By length, as they are written: an escaped NUL is a character of the text like any other.
    for (const auto& member : object.GetObject()) {
        std::string name(member.name.GetString(), member.name.GetStringLength());
        if (!names.insert(name).second && parsed.firstRepeated.empty())
            parsed.firstRepeated = name;
        if (member.value.IsString())
            parsed.members.emplace(std::move(name),
                                   std::string(member.value.GetString(), member.value.GetStringLength()));
        else if (!std::exchange(parsed.skippedSome, true))
            parsed.firstSkipped = std::move(name);
    }
    return parsed;
}

Parsed parse(const std::string& text, bool wrapped) {
    rapidjson::Document document;
    // The iterative parser, because a damaged save may nest deeper than the stack goes.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError())
        return {.error = rapidjson::GetParseError_En(document.GetParseError()), .isMalformed = true};
    if (!wrapped || !document.IsObject())
        return membersOf(document);
    const auto wrapper = document.FindMember(kWrapper);
    return wrapper == document.MemberEnd() ? Parsed{.error = "No wrapper."} : membersOf(wrapper->value);
}

} // namespace

Parsed read(const std::string& text) {
    return parse(text, false);
}

Parsed readWrapped(const std::string& text) {
    return parse(text, true);
}

std::string write(const StringMap& members) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    // By length: a name or value read from a save may hold a NUL, and must come back as it was.
    for (const auto& [key, value] : members) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return buffer.GetString();
}

std::string writeWrapped(const StringMap& members) {
    return std::string("{\"") + kWrapper + "\":" + write(members) + "}";
}

} // namespace vork::json
