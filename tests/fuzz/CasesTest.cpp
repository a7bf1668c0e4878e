/*
 * Replays stored fuzz inputs as ordinary tests, one per fuzz target: each file in the folder named
 * after the target goes through its run function, and a thrown Finding becomes a test failure.
 */
#include "Fuzzing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace vork::fuzz {
// GoogleTest finds this by argument-dependent lookup, so it must stay in Target's namespace.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}
} // namespace vork::fuzz

namespace vork::test {
namespace {

namespace fs = std::filesystem;

/// The inputs that the fuzzers found, kept for each target: the ones that broke the game once, and some that reach
/// far into it.
class FuzzCases : public testing::TestWithParam<fuzz::Target> {
protected:
    std::vector<fs::path> cases() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(fs::path(VORK_FUZZ_CASES) / GetParam().name))
            files.push_back(entry.path());
        // The directory iterator promises no order; sorting keeps runs repeatable.
        std::sort(files.begin(), files.end());
        return files;
    }
};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_P(FuzzCases, EveryKeptInputHoldsItsClaims) {
    const std::vector<fs::path> files = cases();
    // Without this, an empty folder would pass with nothing run.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string input = bytesOf(file);
        // A Finding is only recorded, so the remaining files still run; any other exception ends
        // the loop.
        try {
            GetParam().run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        } catch (const fuzz::Finding& finding) {
            ADD_FAILURE() << finding.what();
        }
    }
}

// Both targets() calls must refer to the same storage, and names must be unique and valid in test
// names.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCases, testing::ValuesIn(fuzz::targets().begin(), fuzz::targets().end()),
                         [](const auto& target) { return std::string(target.param.name); });

} // namespace
} // namespace vork::test
