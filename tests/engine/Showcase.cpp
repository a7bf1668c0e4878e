/*
 * Prepares the fixture assets and builds the scene that tests use as a sample of the engine's
 * nodes. useEngineFixtures() must run first, since makeShowcase() loads by paths relative to the
 * asset root. The names "figure" and "sparks" given here are the ones tests look up.
 */
#include "engine/Showcase.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/files/Files.h"
#include "engine/render/pictures/Pictures.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "engine/ui/LayoutReader.h"

namespace vork::test {

void useEngineFixtures() {
    files::setAssetRoot(files::assetsOfProgram().parent_path() / "engine-fixtures");
    pictures::addFrameList("image/shapes.plist");
}

Ref<Scene> makeShowcase() {
    auto scene = make<Scene>();
    scene->addChild(ui::loadLayout("ui/showcase.json"));

    if (const Ref<TileMap> map = TileMap::load("image/map/pass_1.tmx")) {
        // Fits the map to a width of 480 whatever its own: one 960 wide would be scaled by 0.5.
        map->setScale(480.0f / map->size().width);
        scene->addChild(map);
    }

    Armature::registerFiles("rigs/waver0.png", "rigs/waver0.plist", "rigs/waver.ExportJson");
    auto* figure = scene->add<Armature>("waver");
    figure->setName("figure");
    figure->setPosition(80, 420);
    figure->play("normal");

    if (const Ref<ParticleSystem> sparks = ParticleSystem::create("image/sparks.plist")) {
        sparks->setName("sparks");
        sparks->setPosition(200, 470);
        scene->addChild(sparks);
    }

    const auto hole = make<Sprite>("disc.png");
    // The layout must already be in the scene, as the button is looked up there.
    hole->setPosition(scene->find("press_me")->worldPosition());
    hole->setScale(1.8f);
    auto* spotlight = scene->add<ClippingNode>(hole);
    spotlight->setName("spotlight");
    // Inverted, the dark layer is drawn everywhere but under the disc, which leaves the button
    // bright.
    spotlight->setInverted(true);
    spotlight->setAlphaThreshold(0.5f);
    spotlight->add<ColorLayer>(Color{0, 0, 0, 80});
    return scene;
}

} // namespace vork::test
