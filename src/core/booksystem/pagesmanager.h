// A book scene's pages: scroll positions, each with actions of its own. The scene enters the first once.
#pragma once

#include "core/booksystem/actionsmanager.h"

namespace lumka {

class BookScene;

struct Page : EventSource {
    /// From 1.
    int number = 0;
    /// Its scroll position; a page without one cannot be turned to or from.
    std::optional<float> leftbound;
    std::optional<float> rightbound;
};

struct PageBounds {
    std::optional<float> leftbound;
    std::optional<float> rightbound;
    bool operator==(const PageBounds&) const = default;
};

class PagesManager : public Owner {
public:
    /// The first page, if there is one, becomes current.
    void build(const Xml& pages, ActionsManager& actions, const Ref<BookScene>& bookScene = {});

    Ref<Page> currentPage() const { return pCurrentPage < pPages.size() ? pPages[pCurrentPage] : Ref<Page>{}; }
    std::size_t pageCount() const { return pPages.size(); }
    std::optional<PageBounds> getCurrentBounds() const;
    Ref<Page> getPageById(const std::string& id) const;
    /// Pages turn only a whole page at a time.
    bool isFreeMovement() const { return pFreeMovement; }

    static void dispatchEnterEvent(Page& page) { page.dispatchEvent({.name = "enterPage", .page = &page}); }
    static void dispatchLeaveEvent(Page& page) { page.dispatchEvent({.name = "leavePage", .page = &page}); }

    // Each makes that page current and gives the distance to scroll to it; 0 when it cannot turn.
    float nextPage() { return turnTo(pCurrentPage + 1); }
    float previousPage() { return pCurrentPage == 0 ? 0 : turnTo(pCurrentPage - 1); }
    float lastPage() { return pPages.empty() ? 0 : turnTo(pPages.size() - 1); }

    Ref<BookScene> pBookScene;
    /// The scene's actions manager, which wires the pages' actions.
    Ref<ActionsManager> pTriggersManager;

private:
    void createPage(const Xml& element, int number, ActionsManager& actions);
    float turnTo(std::size_t index);

    std::vector<Ref<Page>> pPages;
    std::size_t pCurrentPage = 0;
    const bool pFreeMovement = false;
};

}  // namespace lumka
