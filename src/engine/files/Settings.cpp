/*
 * Keeps named integers in memory and hands on the whole map after a change, to the callback if one
 * is set, else to the file if one is named. Each `open` replaces all of this state.
 */
#include "engine/files/Settings.h"

#include "engine/base/Log.h"

#include <fstream>
#include <map>

namespace vork::settings {
namespace {

std::filesystem::path location;
Values values;
std::function<void(const Values&)> keeper;

void write() {
    std::filesystem::path draft = location;
    draft += ".tmp";
    std::ofstream file(draft);
    for (const auto& [key, value] : values)
        file << key << ' ' << value << '\n';
    // Closing flushes the buffer, so a late write error shows in the stream before the rename
    // replaces the old file.
    file.close();
    std::error_code failure;
    if (file)
        std::filesystem::rename(draft, location, failure);
    if (!file || failure)
        log::info("cannot write " + location.string());
}

} // namespace

void open(Values initial, std::function<void(const Values&)> keep) {
    location.clear();
    values = std::move(initial);
    keeper = std::move(keep);
}

void open(std::filesystem::path file) {
    location = std::move(file);
    keeper = nullptr;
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
    // `~value` never equals `value`, so a missing key is stored even when set to 0, where the
    // fallback is -1.
    if (getInt(key, ~value) == value)
        return;
    values[key] = value;
    if (keeper)
        keeper(values);
    else if (!location.empty())
        write();
}

} // namespace vork::settings
