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
    /// From a document read, whose root holds the `book`.
    void parseBook(const Xml& document);
    /// Puts the book into its folder among the documents, after moving the copy there aside.
    bool saveBookToFile() const;

    /// Through the loading scene, which leads to the editor in editing mode unless `forceNotEdition`.
    /// An unknown id is printed, changes nothing and gives false.
    bool gotoScene(const std::string& id, bool forceNotEdition = false, const std::string& effect = "");
    /// Leaves the book for the board from which its game was started.
    void startReading();
    // Each goes on to the scene beside the current one in the book, or gives true when there is none.
    bool gotoNextScene();
    bool gotoPreviousScene();

    /// The first scene element of that id.
    Xml getSceneById(const std::string& id) const;
    /// Empty when there is none.
    Xml getCurrentScene() const;
    std::optional<std::string> getCurrentSceneName() const;
    std::vector<std::string> getScenesId() const;
    bool isCurrentSceneBrowsable() const { return getCurrentScene().flag("browse"); }

    const std::string& getAuthor() const { return pAuthor; }
    // In the current language; nothing when the book gives none.
    std::optional<std::string> getTitle() const;
    std::optional<std::string> getDescription() const;
    std::optional<std::string> getCollection() const;

    std::string pId;
    /// The `scene` elements.
    std::vector<Xml> pScenes;
    /// The book's folder.
    std::string pResourcesPath;
    Directory pBasePath = Directory::Documents;
    /// The `book` element.
    Xml pBookXML;
    std::string pAuthor;
    Xml pTitle, pDescription, pCollection;
    /// Of the scene last gone to. Leaving for the board forgets the type, not the id.
    std::string pSceneId, pSceneType;

private:
    /// Makes the scene at that position current and goes to it.
    bool gotoSceneAt(std::size_t index, const std::string& effect);

    std::optional<std::size_t> pCurrentScene;
};

inline BookManager* gBookManager = nullptr;

/// For the loading scene and the book scene.
struct BookSceneParams : SceneParams {
    Xml sceneXML;
    /// The book as it was then: the history can lead back to a scene after another book has been loaded.
    BookManager book;
    /// Goes to the scene itself even in editing mode.
    bool forceNotEdition = false;
    /// Left to the loading scene, which always fades.
    std::string effect;
    /// Starts it scrolled to its last page.
    bool lastpage = false;
};

}  // namespace lumka
