/*
 * Implements the values that templates compute with and the ordered table that holds them by name.
 * The accessors of Value check the kind and convert nothing, so the text "5" is not a number.
 * Lists and tables sit behind shared pointers to const data, which makes a copy of a Value share
 * them. Table is a plain vector searched from the front, which keeps the order of arrival.
 */
#include "script/Value.h"

#include "base/Error.h"
#include "script/Json.h"

#include <algorithm>

namespace vork::bake {
namespace {

[[noreturn]] void failKind(const char* wanted, const Value& found) {
    constexpr size_t kLongestQuote = 60;
    // Quotes the value as JSON because print() itself ends up here for a table. The cut keeps a
    // large value from flooding the message.
    fail("expected {}, found {}", wanted, writeJson(found).substr(0, kLongestQuote));
}

std::string printNumber(double number) {
    std::string digits = fmt::format("{:.4f}", number);
    // The decimal point stops the trimming: 100 goes from "100.0000" to "100." and then "100", and
    // 0.5 becomes "0.5".
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.'))
        digits.pop_back();
    // A tiny negative number such as -0.00001 is rounded to "-0.0000" and trimmed to "-0".
    return digits == "-0" ? "0" : digits;
}

} // namespace

Value::Value(List list) : data(std::make_shared<const List>(std::move(list))) {}
Value::Value(Table table) : data(std::make_shared<const Table>(std::move(table))) {}

double Value::number() const {
    if (!isNumber())
        failKind("a number", *this);
    return std::get<double>(data);
}

const std::string& Value::text() const {
    if (!isText())
        failKind("a text", *this);
    return std::get<std::string>(data);
}

const List& Value::list() const {
    if (!isList())
        failKind("a list", *this);
    return *std::get<std::shared_ptr<const List>>(data);
}

const Table& Value::table() const {
    if (!isTable())
        failKind("a table", *this);
    return *std::get<std::shared_ptr<const Table>>(data);
}

std::vector<double> Value::numbers(size_t count) const {
    if (!isList() || list().size() != count)
        failKind(fmt::format("{} numbers", count).c_str(), *this);
    std::vector<double> result;
    for (const Value& item : list())
        result.push_back(item.number());
    return result;
}

bool Value::truthy() const {
    if (isFlag())
        return std::get<bool>(data);
    if (isNumber())
        return number() != 0;
    if (isText())
        return !text().empty();
    if (isList())
        return !list().empty();
    return isTable() && table().size() > 0;
}

std::string Value::print() const {
    if (isNull())
        return "";
    if (isFlag())
        return truthy() ? "true" : "false";
    if (isNumber())
        return printNumber(number());
    if (isText())
        return text();
    if (isTable())
        failKind("something printable", *this);
    std::string joined;
    // Nested lists are flattened, so [1, [2, 3]] prints as "1 2 3"; a table inside a list fails.
    for (const Value& item : list())
        joined += (joined.empty() ? "" : " ") + item.print();
    return joined;
}

bool Value::operator==(const Value& other) const {
    // Comparing the variants would compare the pointers of lists and tables, not their contents.
    // Tables are equal only if their entries also come in the same order.
    if (isList() && other.isList())
        return list() == other.list();
    if (isTable() && other.isTable())
        return table() == other.table();
    return data == other.data;
}

const Value* Table::find(std::string_view key) const {
    // The returned pointer lasts only until the table is changed, since entries may move.
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    return entry == entries.end() ? nullptr : &entry->second;
}

const Value& Table::at(std::string_view key) const {
    const Value* value = find(key);
    if (!value)
        fail("'{}' is missing", key);
    return *value;
}

Value Table::get(std::string_view key, Value fallback) const {
    const Value* value = find(key);
    return value ? *value : fallback;
}

void Table::set(const std::string& key, Value value) {
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    if (entry == entries.end())
        entries.emplace_back(key, std::move(value));
    else
        entry->second = std::move(value);
}

Value Table::take(std::string_view key) {
    // A missing key and an entry that holds null both give null.
    Value value = get(key);
    std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; });
    return value;
}

void Table::allowOnly(std::string_view names) const {
    // The blanks around both sides make whole words match: "siz" is not found in " size ".
    const std::string padded = fmt::format(" {} ", names);
    for (const auto& [key, value] : entries)
        if (padded.find(" " + key + " ") == std::string::npos)
            fail("'{}' is unknown here (known: {})", key, names);
}

} // namespace vork::bake
