/*
 * Opens popups by type, lists them and removes them. The public ways of opening all end in `open`,
 * which needs both a placement and a registered factory, and turns a popup away while its open
 * flag is raised. `flagHolders` remembers which popup raised each flag, so that `lowerOpenFlag`
 * acts for that popup alone.
 */
#include "shell/LayerManager.h"

#include "engine/scene/Director.h"
#include "shell/CustomsManager.h"
#include "shell/PopupTable.h"
#include "shell/SceneManager.h"

namespace vork {
namespace {

// Walks the whole tree, a parent before its children, so a popup inside another one is found too
// and listed after it.
void collectPopups(const Node& node, std::vector<BaseLayer*>& popups) {
    for (Node* child : node.children()) {
        if (auto* screen = dynamic_cast<BaseLayer*>(child); screen && screen->layerType())
            popups.push_back(screen);
        collectPopups(*child, popups);
    }
}

} // namespace

void LayerManager::replaceLayerByScene(LayerType type) {
    open(type, SceneManager::getInstance().getCurScene(), true);
}

void LayerManager::replaceLayerByScene(Node* node, LayerType type) {
    if (!node)
        return;
    // The node goes even when `open` then refuses the new popup.
    node->removeFromParent();
    replaceLayerByScene(type);
}

void LayerManager::replaceLayer(Node* parent, LayerType type) {
    open(type, parent, false);
}

void LayerManager::deleteLayerByScene(Node* parent, LayerType type) {
    Node* popup = parent ? parent->childByTag(static_cast<int>(type)) : nullptr;
    if (!popup)
        return;
    // With its holder forgotten before the removal, a later `lowerOpenFlag` for this popup finds
    // no entry and leaves the flag alone.
    std::erase_if(flagHolders, [popup](const auto& entry) { return entry.second.get() == popup; });
    popup->removeFromParent();
}

void LayerManager::deleteLayerByScene(LayerType type) {
    deleteLayerByScene(SceneManager::getInstance().getCurScene(), type);
}

void LayerManager::lowerOpenFlag(const BaseLayer& popup) {
    for (auto& [flag, holder] : flagHolders) {
        if (holder.get() == &popup) {
            holder = nullptr;
            CustomsManager::getInstance().updateTempData(flag, false);
        }
    }
}

std::vector<BaseLayer*> LayerManager::openPopups() const {
    std::vector<BaseLayer*> popups;
    if (const Scene* scene = SceneManager::getInstance().getCurScene())
        collectPopups(*scene, popups);
    return popups;
}

std::vector<LayerType> LayerManager::openPopupTypes() const {
    std::vector<LayerType> types;
    for (const BaseLayer* popup : openPopups())
        types.push_back(*popup->layerType());
    return types;
}

void LayerManager::open(LayerType type, Node* target, bool onScene) {
    const std::optional<PopupPlacement> placement = onScene ? placementOnScene(type) : placementOnParent(type);
    const auto factory = factories.find(type);
    if (!target || !placement || factory == factories.end())
        return;
    CustomsManager& session = CustomsManager::getInstance();
    if (placement->openFlag && session.flag(*placement->openFlag))
        return;

    const Ref<BaseLayer> popup = factory->second.make();
    popup->openedAs = type;
    // The flag goes up before `init`, so an `init` that asks for the same popup is turned away. A
    // failed `init` must therefore lower it again, or the popup could not be opened any more.
    if (placement->openFlag) {
        session.updateTempData(*placement->openFlag, true);
        flagHolders[*placement->openFlag] = popup;
    }
    if (!popup->init()) {
        lowerOpenFlag(*popup);
        return;
    }
    popup->setTag(placement->tag);
    factory->second.setUp(*popup, onScene ? nullptr : target);
    target->addChild(popup, placement->z);
    Director::instance().expectNewPictures();
}

} // namespace vork
