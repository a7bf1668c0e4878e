/*
 * Builds the text of one JSON object: set appends a name and a value, the toJson overload for the
 * value's type writes it, and json adds the braces.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vork::drive {

/// One JSON object, built member by member.
class Answer {
public:
    template <class T>
    Answer& set(std::string_view name, const T& value) {
        // A name that is set twice appears twice.
        members += (members.empty() ? "" : ",") + toJson(name) + ":" + toJson(value);
        return *this;
    }

    std::string json() const { return "{" + members + "}"; }

private:
    static std::string toJson(std::string_view text);
    // Without this overload a string literal would convert to bool rather than to string_view and
    // come out as true.
    static std::string toJson(const char* text) { return toJson(std::string_view(text)); }
    static std::string toJson(bool truth) { return truth ? "true" : "false"; }
    static std::string toJson(int number) { return std::to_string(number); }
    static std::string toJson(long number) { return std::to_string(number); }
    static std::string toJson(float number);
    template <class T>
    static std::string toJson(const std::vector<T>& items) {
        std::string list;
        for (const T& item : items)
            list += (list.empty() ? "" : ",") + toJson(item);
        return "[" + list + "]";
    }

    std::string members;
};

} // namespace vork::drive
