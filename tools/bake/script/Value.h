#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vork::bake {

class Value;
class Table;
using List = std::vector<Value>;

/// What templates compute with and what JSON sources are read into. Values never change, so copies are cheap.
/// Asking for the wrong kind raises an `Error`.
class Value {
public:
    Value() = default;
    Value(bool flag) : data(flag) {}
    Value(double number) : data(number) {}
    Value(int number) : data(double(number)) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(std::string text) : data(std::move(text)) {}
    Value(List list);
    Value(Table table);

    bool isNull() const { return std::holds_alternative<std::monostate>(data); }
    bool isFlag() const { return std::holds_alternative<bool>(data); }
    bool isNumber() const { return std::holds_alternative<double>(data); }
    bool isText() const { return std::holds_alternative<std::string>(data); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<const List>>(data); }
    bool isTable() const { return std::holds_alternative<std::shared_ptr<const Table>>(data); }

    double number() const;
    int whole() const { return int(number()); }
    const std::string& text() const;
    const List& list() const;
    const Table& table() const;
    /// A list of exactly `count` numbers.
    std::vector<double> numbers(size_t count) const;

    /// False for null, false, 0 and whatever is empty.
    bool truthy() const;
    /// As it appears in a template's output: null is nothing and a list is its items with blanks between.
    std::string print() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const List>, std::shared_ptr<const Table>>
        data;
};

/// Named values in the order of their arrival.
class Table {
public:
    using Entry = std::pair<std::string, Value>;

    Table() = default;
    Table(std::initializer_list<Entry> initial) : entries(initial) {}

    const Value* find(std::string_view key) const;
    const Value& at(std::string_view key) const;
    Value get(std::string_view key, Value fallback = {}) const;
    void set(const std::string& key, Value value);
    /// Removes the entry and returns its value, or null.
    Value take(std::string_view key);
    /// Fails on a key that is not among the blank-separated `names`.
    void allowOnly(std::string_view names) const;

    size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const Table& other) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace vork::bake
