/*
 * Converts between JSON text and Value by way of rapidjson. Reading parses the text into a
 * document that convert copies recursively, and writing feeds a Value piece by piece to a Writer,
 * which gives compact text.
 */
#include "script/Json.h"

#include "base/Error.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace vork::bake {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

Value convert(const rapidjson::Value& json) {
    if (json.IsBool())
        return json.GetBool();
    // All numbers become doubles, so whole numbers beyond 2^53 can lose their last digits.
    if (json.IsNumber())
        return json.GetDouble();
    if (json.IsString())
        return json.GetString();
    if (json.IsArray()) {
        List list;
        for (const auto& item : json.GetArray())
            list.push_back(convert(item));
        return list;
    }
    if (json.IsNull())
        return {};
    Table table;
    for (const auto& member : json.GetObject()) {
        // rapidjson keeps repeated members in its document, so duplicates have to be caught here,
        // before set.
        if (table.find(member.name.GetString()))
            fail("'{}' appears twice", member.name.GetString());
        table.set(member.name.GetString(), convert(member.value));
    }
    return table;
}

void write(const Value& value, Writer& writer) {
    if (value.isNull()) {
        writer.Null();
    } else if (value.isText()) {
        writer.String(value.text().c_str());
    } else if (value.isList()) {
        writer.StartArray();
        for (const Value& item : value.list())
            write(item, writer);
        writer.EndArray();
    } else if (value.isTable()) {
        writer.StartObject();
        for (const auto& [key, member] : value.table()) {
            writer.Key(key.c_str());
            write(member, writer);
        }
        writer.EndObject();
    } else {
        // Booleans and numbers both end up here and go out just as print() writes them. The type
        // only serves the writer's own bookkeeping, so the number type does for booleans too.
        const std::string literal = value.print();
        writer.RawValue(literal.c_str(), literal.size(), rapidjson::kNumberType);
    }
}

} // namespace

Value parseJson(const std::string& text, JsonDialect dialect) {
    using namespace rapidjson;
    Document document;
    // Outside the strict dialect, comments and trailing commas are accepted as well.
    if (dialect == JsonDialect::Strict)
        document.Parse<kParseValidateEncodingFlag>(text.c_str());
    else
        document.Parse<kParseValidateEncodingFlag | kParseCommentsFlag | kParseTrailingCommasFlag>(text.c_str());
    if (document.HasParseError()) {
        const auto line = 1 + std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n');
        fail("line {}: {}", line, GetParseError_En(document.GetParseError()));
    }
    return convert(document);
}

std::string writeJson(const Value& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(value, writer);
    return buffer.GetString();
}

} // namespace vork::bake
