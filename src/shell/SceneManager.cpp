#include "shell/SceneManager.h"

#include "engine/scene/Director.h"
#include "host/ResManager.h"
#include "shell/CustomsManager.h"

namespace vork {
namespace {

void fadeIn(Scene& scene) {
    constexpr float kSeconds = 1.3f;
    scene.add<ColorLayer>(kBlack)->runAction(act::sequence({act::fadeOut(kSeconds), act::removeSelf()}));
}

} // namespace

void SceneManager::replaceScene(SceneType type) {
    const auto factory = factories.find(type);
    if (factory == factories.end())
        return;
    // Every road into a level passes here, so the keys never act on what the last level left behind. The hall's own
    // pictures are held only while it is up, so that they add nothing to a level's memory.
    if (type == SceneType::Game) {
        CustomsManager::getInstance().setCurrSceneLayerType(SceneLayerType::Playing);
        ResManager::getInstance().letGoHallPictures();
    }
    if (type == SceneType::Hall)
        ResManager::getInstance().prepareHallPictures();

    const Ref<Scene> scene = factory->second();
    show(type, *scene);
    curScene = scene;
    curType = type;
}

void SceneManager::popScene() {
    Director::instance().popScene();
    curScene = preScene;
    curType = preType;
}

void SceneManager::show(SceneType type, Scene& scene) {
    Director& director = Director::instance();
    switch (type) {
    case SceneType::Loading: director.replaceScene(&scene); break;
    case SceneType::Hall:
        director.replaceAllScenes(&scene);
        CustomsManager::getInstance().setTempLayer(scene.childByTag(kMapLayerTag));
        break;
    case SceneType::Game: director.pushScene(&scene); break;
    case SceneType::Won:
    case SceneType::Lost:
        fadeIn(scene);
        director.pushScene(&scene);
        preScene = curScene;
        preType = curType;
        break;
    }
}

} // namespace vork
