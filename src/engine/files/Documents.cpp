/*
 * Turns asset files into parsed XML or JSON and reports what does not fit under the file's path.
 * XML goes back to the caller as a node, while JSON is handed to a callback as light `Json` views
 * into a document that lives only during that call. Look-ups can be chained without checks in
 * between: a failed step gives an absent view, and reading that gives the fall-back without a
 * further report.
 */
#include "engine/files/Documents.h"

#include "engine/files/RapidJson.h"

#include <charconv>
#include <fmt/core.h>

namespace vork::files {

// The returned node points into `document`, which the caller must keep for as long as it uses the
// node.
pugi::xml_node readXml(const std::string& path, const char* rootName, pugi::xml_document& document) {
    const std::optional<std::string> bytes = read(path);
    if (!bytes)
        return {};
    if (const pugi::xml_parse_result result = document.load_buffer(bytes->data(), bytes->size()); !result) {
        reportMalformed(path, result.description());
        return {};
    }
    const pugi::xml_node root = document.child(rootName);
    if (!root)
        reportMalformed(path, fmt::format("no <{}> element", rootName));
    return root;
}

std::optional<Color> parseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so reaching the end
    // proves them all. Eight digits at most just fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // "#ff8000" is read as 00FF8000 and becomes FF8000FF, opaque, so that both forms unpack alike.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

bool Json::read(const std::string& path, const std::function<void(const Json&)>& use) {
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes)
        return false;
    rapidjson::Document document;
    document.Parse(bytes->c_str());
    if (document.HasParseError() || !document.IsObject()) {
        reportMalformed(path, document.HasParseError() ? GetParseError_En(document.GetParseError()) : "no object");
        return false;
    }
    // The view borrows `path` and the document, so `use` must not keep it, or any view taken from
    // it, after returning.
    use(Json(path, "", &document));
    return true;
}

void Json::report(const std::string& complaint) const {
    reportMalformed(*path, fmt::format("\"{}\" {}", name, complaint));
}

bool Json::is(bool (rapidjson::Value::*test)() const, const char* kind) const {
    // An absent value is no mistake in the asset and fails quietly. A JSON null is present, so it
    // is reported as the wrong type.
    if (!value)
        return false;
    if (!(value->*test)())
        report(fmt::format("is not {}", kind));
    return (value->*test)();
}

Json Json::operator[](const char* member) const {
    if (!is(&rapidjson::Value::IsObject, "an object"))
        return {*path, member, nullptr};
    const auto found = value->FindMember(member);
    return {*path, member, found == value->MemberEnd() ? nullptr : &found->value};
}

Json Json::at(unsigned index) const {
    // An absent value also returns itself here, so it stays absent for every index.
    if (!value || !value->IsArray())
        return *this;
    // An index past the end is absent, not an error: `pair` on `[3]` gives 3 and the second
    // fall-back.
    return {*path, name, index < value->Size() ? &(*value)[index] : nullptr};
}

std::vector<Json> Json::elements() const {
    std::vector<Json> all;
    if (is(&rapidjson::Value::IsArray, "a list"))
        for (const rapidjson::Value& element : value->GetArray())
            all.push_back({*path, name, &element});
    return all;
}

std::vector<Json> Json::members() const {
    std::vector<Json> all;
    if (is(&rapidjson::Value::IsObject, "an object"))
        for (const auto& member : value->GetObject())
            all.push_back({*path, {member.name.GetString(), member.name.GetStringLength()}, &member.value});
    return all;
}

float Json::number(float fallback) const {
    return is(&rapidjson::Value::IsNumber, "a number") ? static_cast<float>(value->GetDouble()) : fallback;
}

bool Json::flag(bool fallback) const {
    return is(&rapidjson::Value::IsBool, "true or false") ? value->GetBool() : fallback;
}

std::string Json::text(std::string_view fallback) const {
    // By length, so that an escaped NUL does not end the text.
    return std::string(is(&rapidjson::Value::IsString, "a text")
                           ? std::string_view(value->GetString(), value->GetStringLength())
                           : fallback);
}

Color Json::color(Color fallback) const {
    const std::optional<Color> parsed = parseColor(text());
    // An absent value reads as "", which is no colour either; testing `value` keeps it from being
    // reported.
    if (value && !parsed)
        report("is not a colour");
    return parsed.value_or(fallback);
}

} // namespace vork::files
