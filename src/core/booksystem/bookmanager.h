// Holds the book that was loaded last and its current scene, and goes to a scene by its id.
#pragma once

#include "core/libs/xmlnode.h"
#include "platform/scene/scene.h"

namespace lumka {

class BookManager {
public:
    /// Replaces the scenes; the current position stays. A file that cannot be read leaves no scenes.
    void loadFromFile(const std::string& fileName, const std::string& resourcePath,
                      Directory basePath = Directory::Resource);
    /// One of the books that ship with the app.
    void loadBook(const std::string& bookId) { loadFromFile("scenes.xml", "books/" + bookId + "/"); }

    /// Through the loading scene. An unknown id is printed, changes nothing and gives false.
    bool gotoScene(const std::string& id);
    /// Leaves the book for the board from which its game was started.
    void startReading();

    /// The first scene element of that id.
    Xml getSceneById(const std::string& id) const;
    std::optional<std::string> getCurrentSceneName() const;

    std::string pId;
    /// The `scene` elements.
    std::vector<Xml> pScenes;
    /// The book's folder.
    std::string pResourcesPath;
    Directory pBasePath = Directory::Documents;

private:
    std::optional<std::size_t> pCurrentScene;
};

inline BookManager* gBookManager = nullptr;

/// For the loading scene and the book scene.
struct BookSceneParams : SceneParams {
    Xml sceneXML;
    /// The book as it was then: the history can lead back to a scene after another book has been loaded.
    BookManager book;
};

}  // namespace lumka
