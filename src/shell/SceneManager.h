#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <map>
#include <optional>

namespace vork {

/// The won and lost screens can have scenes of their own, but the game shows them as popups.
enum class SceneType { Loading = 0, Hall = 1, Game = 2, Won = 3, Lost = 4 };

/// The one place that changes the running scene. `app/` tells it how each scene is built.
class SceneManager : public Singleton<SceneManager> {
public:
    using SceneType = vork::SceneType;
    using Factory = std::function<Ref<Scene>()>;

    /// The tag of the map layer in the hall's scene.
    static constexpr int kMapLayerTag = 20141200;

    void registerScene(SceneType type, Factory factory) { factories[type] = std::move(factory); }

    /// Builds a new scene, which becomes current once it is built and starts running on the next frame. The hall
    /// takes the place of every other scene; a level covers the hall. A type without a factory does nothing.
    void replaceScene(SceneType type);
    /// Goes back from a won or lost scene.
    void popScene();

    /// Where popups and deferred calls go. Null before the first switch.
    Scene* getCurScene() const { return curScene.get(); }
    /// Nothing before the first switch.
    std::optional<SceneType> getCurSceneType() const { return curType; }
    void setCurScene(Scene* scene) { curScene = scene; }
    Scene* getPreScene() const { return preScene.get(); }
    void setPreScene(Scene* scene) { preScene = scene; }
    void setNextScene(Scene* scene) { nextScene = scene; }

private:
    void show(SceneType type, Scene& scene);

    std::map<SceneType, Factory> factories;
    Weak<Scene> curScene;
    Weak<Scene> preScene;
    Weak<Scene> nextScene;
    std::optional<SceneType> curType;
    std::optional<SceneType> preType;
};

} // namespace vork
