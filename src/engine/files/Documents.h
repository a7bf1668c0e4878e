#pragma once

#include "engine/base/Geometry.h"
#include "engine/files/Files.h"
#include "engine/files/RapidJson.h"

#include <pugixml.hpp>

#include <functional>
#include <string_view>
#include <vector>

/// What the engine's own readers of XML and JSON assets share.
namespace vork::files {

/// The document's root element of that name. Empty, and reported, when the file is missing or is something else.
pugi::xml_node readXml(const std::string& path, const char* rootName, pugi::xml_document& document);

/// From "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

/// A value inside a JSON asset. An absent one gives the fall-back; so does one of the wrong type, with a report.
class Json {
public:
    /// Calls `use` with the file's root object. False, and reported, when the file is missing or no JSON object.
    static bool read(const std::string& path, const std::function<void(const Json&)>& use);

    explicit operator bool() const { return value != nullptr; }
    Json operator[](const char* member) const;
    /// An array's element. A value that is no array stands for each of its elements, so `2` reads like `[2, 2]`.
    Json at(unsigned index) const;
    std::vector<Json> elements() const;
    /// An object's members, each knowing its `key`.
    std::vector<Json> members() const;
    std::string_view key() const { return name; }

    float number(float fallback = 0) const;
    bool flag(bool fallback = false) const;
    std::string text(std::string_view fallback = {}) const;
    Color color(Color fallback) const;
    Vec2 pair(Vec2 fallback = {}) const { return {at(0).number(fallback.x), at(1).number(fallback.y)}; }
    Size size(Size fallback = {}) const { return {at(0).number(fallback.width), at(1).number(fallback.height)}; }
    Insets insets() const { return {at(0).number(), at(1).number(), at(2).number(), at(3).number()}; }

    /// Reports this value as malformed: `"<key>" <complaint>`.
    void report(const std::string& complaint) const;

private:
    Json(const std::string& path, std::string_view name, const rapidjson::Value* value)
        : path(&path), name(name), value(value) {}
    bool is(bool (rapidjson::Value::*test)() const, const char* kind) const;

    const std::string* path;
    std::string_view name;
    const rapidjson::Value* value;
};

} // namespace vork::files
