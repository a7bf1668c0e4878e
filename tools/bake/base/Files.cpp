/*
 * Reads, writes, lists and hashes files; a write goes to a draft beside the target, which then
 * takes the target's name.
 */
#include "base/Files.h"

#include "base/Error.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace vork::bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in || !fs::is_regular_file(file))
        fail("cannot read {}", file.string());
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The random part keeps writers of one file apart, and the closing tilde makes listFiles()
    // skip a draft left behind.
    const fs::path draft = fmt::format("{}.{:x}~", file.string(), std::random_device()());
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows up here, before the old file is
    // replaced.
    out.close();
    if (!out)
        fail("cannot write {}", file.string());
    fs::rename(draft, file);
}

std::vector<std::string> listFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~'))
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

std::string hashOf(std::string_view bytes) {
    // The result of std::hash may differ between standard libraries, so compare digits only within
    // one.
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

} // namespace vork::bake
