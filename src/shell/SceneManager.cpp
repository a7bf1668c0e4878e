#include "shell/SceneManager.h"

#include "engine/render/pictures/Pictures.h"
#include "engine/scene/Director.h"
#include "host/ResManager.h"
#include "shell/CustomsManager.h"

namespace vork {
namespace {

/// The hall decodes the pictures of its own dialogs one a frame as it comes back, so that its first frame does not wait
/// for all of them. A dialog opened before they are done decodes what it still lacks, as it would without them.
void prepareHallPicturesOneAFrame(Scene& scene) {
    static constexpr char kTimer[] = "prepare hall pictures";
    scene.schedule(kTimer, 0, [&scene, next = std::size_t{0}]() mutable {
        const std::vector<std::string>& files = ResManager::hallPictures();
        while (next < files.size() && pictures::isHeld(files[next]))
            ++next;
        if (next < files.size())
            ResManager::getInstance().prepareHallPicture(files[next++]);
        else
            scene.unschedule(kTimer);
    });
}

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

    const Ref<Scene> scene = factory->second();
    if (type == SceneType::Hall)
        prepareHallPicturesOneAFrame(*scene);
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
