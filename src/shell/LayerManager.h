#pragma once

#include "engine/base/Singleton.h"
#include "shell/BaseLayer.h"
#include "shell/SessionTypes.h"

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

namespace vork {

/// The popup router. Its table knows each popup's open flag, tag and z-order; `app/` tells it which class to make.
/// Opening does nothing while the popup's flag is raised, and nothing for a type that has no class.
class LayerManager : public Singleton<LayerManager> {
public:
    using LayerType = vork::LayerType;

    /// `setUp` runs after the screen's `init` and before it is added. Its `parent` is the node given to
    /// `replaceLayer`, and null for a popup opened on the scene.
    template <class T>
    void registerPopup(LayerType type, std::type_identity_t<std::function<void(T&, Node* parent)>> setUp = {}) {
        factories[type] = {[] { return Ref<BaseLayer>(make<T>()); },
                           [setUp = std::move(setUp)](BaseLayer& popup, Node* parent) {
                               if (setUp)
                                   setUp(static_cast<T&>(popup), parent);
                           }};
    }

    /// Opens a popup on the current scene.
    void replaceLayerByScene(LayerType type);
    /// Removes `node` first; with a null node nothing happens at all.
    void replaceLayerByScene(Node* node, LayerType type);
    /// Opens a popup on `parent`.
    void replaceLayer(Node* parent, LayerType type);

    /// Removes the child whose tag is the type's number. Its open flag stays as it is.
    void deleteLayerByScene(Node* parent, LayerType type);
    void deleteLayerByScene(LayerType type);

    /// Lowers the open flag that was raised for this popup, unless a later popup has taken it over.
    void lowerOpenFlag(const BaseLayer& popup);

    /// The popups in the current scene, bottom to top.
    std::vector<BaseLayer*> openPopups() const;
    std::vector<LayerType> openPopupTypes() const;

private:
    struct Factory {
        std::function<Ref<BaseLayer>()> make;
        std::function<void(BaseLayer&, Node*)> setUp;
    };

    void open(LayerType type, Node* target, bool onScene);

    std::map<LayerType, Factory> factories;
    std::map<TempDataType, Weak<const BaseLayer>> flagHolders;
};

} // namespace vork
