#include "Manifest.h"

#include <algorithm>
#include <fmt/core.h>
#include <xxhash.h>

namespace vork::bake {

void writeManifest(const fs::path& folder, std::vector<std::string> files) {
    std::ranges::sort(files);
    std::string text;
    for (const std::string& file : files) {
        const std::string bytes = readFile(folder / file);
        text += fmt::format("{:016x} {} {}\n", XXH3_64bits(bytes.data(), bytes.size()), bytes.size(), file);
    }
    // The count at the end tells a whole list from one cut short between two lines.
    text += fmt::format("end {}\n", files.size());
    writeFile(folder / kManifestFile, text);
}

} // namespace vork::bake
