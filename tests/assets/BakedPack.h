#pragma once

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace vork::test {

/// A test over the files that the build has baked. Anything that the engine reports about them fails it.
class BakedPack : public ::testing::Test {
protected:
    /// The paths of the pack that end so.
    static std::vector<std::string> filesEndingIn(std::string_view ending) {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(files::assetRoot()))
            if (entry.path().string().ends_with(ending))
                paths.push_back(entry.path().lexically_relative(files::assetRoot()));
        EXPECT_FALSE(paths.empty()) << "nothing baked ends in " << ending;
        std::ranges::sort(paths);
        return paths;
    }

    void SetUp() override {
        files::setAssetRoot(files::assetsOfProgram());
        log::clearProblems();
    }

    void TearDown() override {
        EXPECT_THAT(log::problems(), ::testing::IsEmpty());
        Director::instance().reset();
    }
};

} // namespace vork::test
