/*
 * Compares the asset folder with its manifest and puts the outcome into words. Both entry points
 * run the check afresh and share the wording helpers: one throws a single sentence about a failed
 * check, the other prints a line for each broken file and then a total. Nothing is cached between
 * calls, so each sees the folder as it is at that moment.
 */
#include "platform/desktop/AssetCheck.h"

#include "engine/files/Files.h"
#include "engine/files/Manifest.h"

#include <filesystem>
#include <fmt/core.h>

namespace vork {
namespace {

constexpr char kRemedy[] = "./play.sh builds them";

const char* describe(files::Fault fault) {
    switch (fault) {
    case files::Fault::Missing: return "is missing or cannot be read";
    case files::Fault::WrongSize: return "has the wrong size";
    case files::Fault::WrongContent: return "has the wrong content";
    }
    return "is damaged";
}

// Takes a failed check only: with the folder present and no manifest problem, `broken` must hold
// an entry for `front()`. The widest cause is named first, as a missing folder explains the other
// problems.
std::string describe(const files::AssetCheck& check) {
    const std::string folder = files::assetRoot().string();
    // With an error code the query does not throw, and a folder that cannot be examined counts as
    // missing.
    std::error_code ignored;
    if (!is_directory(files::assetRoot(), ignored))
        return fmt::format("the game's assets are missing from {} ({})", folder, kRemedy);
    if (!check.manifestProblem.empty())
        return fmt::format("the game's assets in {} cannot be checked: {} ({})", folder, check.manifestProblem,
                           kRemedy);
    const files::BrokenAsset& first = check.broken.front();
    // The first asset is named, so three broken ones give 2 here and end in ", and 2 more are
    // missing or damaged".
    const std::size_t more = check.broken.size() - 1;
    const std::string others = more == 0   ? ""
                               : more == 1 ? ", and 1 more is missing or damaged"
                                           : fmt::format(", and {} more are missing or damaged", more);
    return fmt::format("the game's asset {} {}{}, in {} ({})", first.path, describe(first.fault), others, folder,
                       kRemedy);
}

} // namespace

void requireIntactAssets() {
    const files::AssetCheck check = files::checkAssets(files::assetRoot());
    if (!check.passed())
        throw AssetError(describe(check));
}

bool reportAssets(std::FILE* out) {
    const files::AssetCheck check = files::checkAssets(files::assetRoot());
    const std::string folder = files::assetRoot().string();
    if (!check.manifestProblem.empty())
        fmt::print(out, "{}\n", describe(check));
    for (const files::BrokenAsset& broken : check.broken)
        fmt::print(out, "{} {}\n", broken.path, describe(broken.fault));
    // After a manifest problem neither total is printed, since the line above has already told the
    // outcome.
    if (check.passed())
        fmt::print(out, "all {} assets in {} are intact\n", check.checked, folder);
    else if (check.manifestProblem.empty())
        fmt::print(out, "{} of the {} assets in {} are missing or damaged\n", check.broken.size(), check.checked,
                   folder);
    return check.passed();
}

} // namespace vork
