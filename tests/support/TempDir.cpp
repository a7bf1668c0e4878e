/*
 * Creates the folder under the system's temporary directory and removes it without throwing.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>

namespace vork::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vork-XXXXXX").string();
    // `mkdtemp` writes the final name into the pattern itself.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    folder = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace vork::test
