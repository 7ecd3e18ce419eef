// Builds one `layer` element into a group of placed items, and keeps them for as long as it lives.
#pragma once

#include "core/booksystem/sceneitems/sceneitem.h"
#include "platform/scene/scene.h"

namespace lumka {

class ActionsManager;

/// How far a book scene's tilt has carried its layers, at a `deep` of 1.
struct TiltState {
    bool enabled = false;
    /// The margin that the tilt may uncover.
    float padding = 0;
    float xOffset = 0;
    float yOffset = 0;
};

/// Its group is centred so that its items' positions are design coordinates.
class SceneLayer : public EventSource {
public:
    /// Its group goes into `parent`. The scene is only kept, for whoever asks.
    explicit SceneLayer(Group& parent, const Ref<Scene>& parentScene = {}) : pParentScene(parentScene) {
        setDisplayGroup(parent.add<Group>());
    }

    /// Without an actions manager the items' action strings are ignored.
    Ref<Group> build(const Xml& layer, const std::string& sceneId, ActionsManager* actions,
                     const std::string& resourcePath, Directory basePath = Directory::Resource);
    /// From the root `layer` of a file. One that cannot be read leaves the layer empty and `pItemXML` unset.
    Ref<Group> buildFromFile(const std::string& file, const std::string& resourcePath);

    /// The first item of that id; empty when there is none or it is no `T`.
    template <std::derived_from<SceneItem> T = SceneItem>
    Ref<T> getItemById(const std::string& id) const {
        return findItem(id).as<T>();
    }
    /// The same, and where it stands in `pItems`, from 0; the position is left alone when there is none.
    Ref<SceneItem> getItemById(const std::string& id, std::size_t& position) const;
    /// That item's display group.
    Ref<Group> groupOf(const std::string& id) const;

    /// Scrolls it by `delta` along x (axis 0) or y, and shifts it by the tilt, both times its `deep`.
    /// A layer without `deep` never moves.
    void move(float delta, int axis, const TiltState& tilt);
    void dispatchOnLoadEvent();

    Xml pItemXML;
    std::string pSceneId;
    /// Empty outside a scene, and once that scene is gone.
    Ref<Scene> pParentScene;
    const std::string pType = "layer";
    /// Each before its nested items.
    std::vector<Ref<SceneItem>> pItems;

private:
    Ref<SceneItem> findItem(const std::string& id) const;
    Ref<SceneItem> parseItem(const Xml& element, const Ref<SceneItem>& parentItem);

    std::optional<float> pDeep;
    /// Where scrolling has put it, before the tilt.
    Vec2 pRealPosition;
    Ref<ActionsManager> pActionsManager;
    std::string pResourcesPath;
    Directory pResourcesBasePath = Directory::Resource;
};

}  // namespace lumka
