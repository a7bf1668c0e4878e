#pragma once

#include "engine/scene/Layer.h"
#include "shell/LayerType.h"

#include <optional>

namespace vork {

/// The base of every screen. It listens to the keyboard and ignores every key. A screen builds itself in `init`,
/// which runs before it is added to anything. Popups derive from `Popup` in screens/common.
class BaseLayer : public Layer {
public:
    /// A new, initialised screen, or null when its `init` fails.
    template <class T>
    static Ref<T> create() {
        Ref<T> screen = make<T>();
        return static_cast<BaseLayer&>(*screen).init() ? screen : nullptr;
    }

    /// A new scene that holds one new screen.
    template <class T>
    static Ref<Scene> sceneWith(int tag = kNoTag) {
        Ref<Scene> scene = make<Scene>();
        scene->addChild(create<T>(), 0, tag);
        return scene;
    }

    /// An override calls this first.
    virtual bool init();

    /// Called on each open popup before the game saves on its way to the background, from which it may never return.
    /// A popup that is still showing the player something they have won credits it now.
    virtual void payWhatIsOwed() {}

    /// What the router opened this screen as; nothing for the layer of a scene. Already known in `init`.
    std::optional<LayerType> layerType() const { return openedAs; }

protected:
    /// An override calls this too: it gives back the open flag of a popup that goes away with its parent.
    void onCleanup() override;

private:
    friend class LayerManager;

    std::optional<LayerType> openedAs;
};

} // namespace vork
