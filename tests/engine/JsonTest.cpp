/*
 * Checks that a JSON file read from a temporary asset root keeps NUL characters inside both values
 * and keys.
 */
#include "engine/files/Documents.h"
#include "engine/files/Files.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vork::test {
namespace {

/// Assets in a folder of the test's own.
class AssetJson : public testing::Test {
protected:
    AssetJson() { files::setAssetRoot(folder.path()); }
    ~AssetJson() override { files::setAssetRoot(earlierRoot); }

    TempDir folder;

private:
    // Initialized before the constructor's body runs, so it catches the root that was in use
    // before the body changes it.
    std::filesystem::path earlierRoot = files::assetRoot();
};

TEST_F(AssetJson, ReadsNamesAndTextsWhole) {
    std::ofstream(folder.path() / "nul.json") << R"({"text":"a\u0000b","k\u0000ey":"1"})";
    std::vector<std::string> keys;
    std::string text;
    EXPECT_TRUE(files::Json::read("nul.json", [&](const files::Json& json) {
        text = json["text"].text();
        for (const files::Json& member : json.members())
            keys.emplace_back(member.key());
    }));
    // The length is given because a plain literal would end at the NUL: 3 characters here, 4 in
    // the key.
    EXPECT_EQ(text, std::string("a\0b", 3));
    EXPECT_THAT(keys, testing::ElementsAre("text", std::string("k\0ey", 4)));
}

} // namespace
} // namespace vork::test
