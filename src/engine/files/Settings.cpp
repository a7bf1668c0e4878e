#include "engine/files/Settings.h"

#include "engine/base/Log.h"

#include <fstream>
#include <map>

namespace vork::settings {
namespace {

std::filesystem::path location;
std::map<std::string, int> values;

void write() {
    std::filesystem::path draft = location;
    draft += ".tmp";
    std::ofstream file(draft);
    for (const auto& [key, value] : values)
        file << key << ' ' << value << '\n';
    file.close();
    std::error_code failure;
    if (file)
        std::filesystem::rename(draft, location, failure);
    if (!file || failure)
        log::info("cannot write " + location.string());
}

} // namespace

void open(std::filesystem::path file) {
    location = std::move(file);
    values.clear();
    std::ifstream lines(location);
    std::string key;
    for (int value = 0; lines >> key >> value;)
        values[key] = value;
}

int getInt(const std::string& key, int fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void setInt(const std::string& key, int value) {
    if (getInt(key, ~value) == value)
        return;
    values[key] = value;
    if (!location.empty())
        write();
}

} // namespace vork::settings
