#include "BakedPack.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/files/Documents.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Pictures.h"
#include "engine/scene/TileMap.h"
#include "engine/ui/LayoutReader.h"

#include <set>

namespace vork::test {
namespace {

using namespace ::testing;

bool isParticleList(const std::string& path) {
    return path.starts_with("image/particle/");
}

void expectDecodes(const std::string& name) {
    const ImageRef picture = pictures::get(name);
    ASSERT_TRUE(picture) << name;
    EXPECT_FALSE(picture->render(8, 8).pixels.empty()) << name;
}

class Loading : public BakedPack {
protected:
    /// Adds every frame list, the armatures' too, and returns the names of their frames.
    static std::vector<std::string> addFrameLists() {
        std::vector<std::string> names;
        for (const std::string& path : filesEndingIn(".plist")) {
            if (isParticleList(path))
                continue;
            pictures::addFrameList(path);
            pugi::xml_document document;
            for (const auto& frame : files::readXml(path, "frames", document).select_nodes("page/frame"))
                names.push_back(frame.node().attribute("name").value());
        }
        return names;
    }
};

TEST_F(Loading, PictureFiles) {
    for (const std::string& path : filesEndingIn(".png"))
        expectDecodes(path);
    EXPECT_EQ(pictures::get("image/particle/star.png")->size().width, 32) << "baked at 2x, it keeps its design size";
}

TEST_F(Loading, FramesWhoseNamesAreUnique) {
    std::set<std::string> seen;
    for (const std::string& name : addFrameLists()) {
        EXPECT_TRUE(seen.insert(name).second) << name << " is in two lists";
        expectDecodes(name);
    }
}

TEST_F(Loading, Layouts) {
    addFrameLists();
    for (const std::string& path : filesEndingIn(".json"))
        EXPECT_TRUE(ui::loadLayout(path)) << path;
}

TEST_F(Loading, RigsWithTheMovementsThatTheGamePlays) {
    for (const std::string& path : filesEndingIn(".ExportJson")) {
        const std::filesystem::path stem = std::filesystem::path(path).replace_extension();
        Armature::registerFiles(stem.string() + "0.png", stem.string() + "0.plist", path);
        const auto figure = make<Armature>(stem.filename().string());
        EXPECT_GT(figure->size().height, 0) << path;
        const bool isMonster = path.starts_with("ui/game/enemy/");
        for (const char* movement :
             isMonster ? std::vector{"normal", "attacked", "send", "died"} : std::vector{"normal", "select", "win"})
            figure->play(movement);
    }
}

TEST_F(Loading, ParticleListsThatEmit) {
    for (const std::string& path : filesEndingIn(".plist")) {
        if (!isParticleList(path))
            continue;
        const auto system = ParticleSystem::create(path);
        ASSERT_TRUE(system) << path;
        for (int frame = 0; frame < 60 && system->particleCount() == 0; ++frame)
            system->update(Director::kFrameSeconds);
        EXPECT_GT(system->particleCount(), 0) << path;
    }
}

TEST_F(Loading, TileMapsWithTheLayersThatTheBoardReads) {
    for (const std::string& path : filesEndingIn(".tmx")) {
        const auto map = TileMap::load(path);
        ASSERT_TRUE(map) << path;
        for (const char* name : {"sprite", "cover", "postion", "bg"})
            EXPECT_THAT(map->layer(name),
                        Pointee(AllOf(Property(&TileLayer::columns, 11), Property(&TileLayer::rows, 8))))
                << path;
    }
}

} // namespace
} // namespace vork::test
