/*
 * Draws odd values and start options from a fuzzer's input, runs the game on a prepared save and
 * turns a broken claim into a `Finding`. A target that plays takes its options first and hands
 * them to `playOn` with the save and a function that plays. `playOn` gives the run its own folder,
 * and looks at the log and the node count once the game has gone.
 */
#include "Fuzzing.h"

#include "drive/PreparedSave.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

#include <algorithm>
#include <climits>

namespace vork::fuzz {
namespace {

constexpr int kLongestList = 130;

long long takeNumber(Bytes& bytes) {
    // Held as long long so that a step of 2 past an edge cannot overflow: INT_MAX + 1 comes out as
    // 2147483648.
    constexpr long long kEdges[] = {INT_MIN, INT_MAX, UINT_MAX, drive::Harness::kDefaultNow, 1'000'000, 100};
    return bytes.takeBool() ? bytes.pick(kEdges) + bytes.takeInRange(-2, 2) : bytes.take<std::int8_t>();
}

/// The game mends an amount in a save that it could not have written, or sets aside a save that is not sound, and
/// tells of it; that is no finding.
bool isFinding(const std::string& problem) {
    // Matched by the log's wording, so these texts must change together with the messages.
    return problem.find("is not what the game writes; it is taken as") == std::string::npos &&
           problem.find(" is not sound: ") == std::string::npos;
}

} // namespace

void require(bool holds, std::string_view claim) {
    if (holds)
        return;
    throw Finding(std::string(claim));
}

std::span<const Target> targets() {
    static constexpr Target kTargets[] = {
        {"documents", documents}, {"saves", saves},         {"store", store},
        {"choice", choice},       {"callbacks", callbacks}, {"text", text},
    };
    return kTargets;
}

std::string takeValue(Bytes& bytes) {
    switch (bytes.takeInRange(0, 4)) {
    case 0: return bytes.takeText();
    case 1: {
        const std::string item = std::to_string(takeNumber(bytes));
        return joinList(std::vector(bytes.takeInRange(0, kLongestList), item));
    }
    default: return std::to_string(takeNumber(bytes));
    }
}

drive::Harness::Options takeOptions(Bytes& bytes) {
    constexpr long long kSecondsPerHour = 60 * 60;
    return {.seed = bytes.take<std::uint8_t>(),
            .now = drive::Harness::kDefaultNow + bytes.take<std::int8_t>() * kSecondsPerHour};
}

void playOn(const StringMap& saved, drive::Harness::Options options, const std::function<void(drive::Harness&)>& play) {
    const test::TempDir folder;
    options.saveFolder = folder.path();
    drive::prepareSave(folder.path(), saved, drive::Harness::kDefaultNow);
    try {
        // Lives in the try block so that it is destroyed before the nodes are counted below; the
        // folder, declared earlier, outlives it.
        drive::Harness game(options);
        play(game);
    } catch (const drive::DriveError& error) {
        require(false, error.what());
    }
    require(std::ranges::none_of(log::problems(), isFinding), "nothing is missing or malformed");
    require(Node::liveCount() == 0, "no node outlives the game");
}

} // namespace vork::fuzz
