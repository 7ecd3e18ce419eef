// A book scene's pages: scroll positions, each with actions of its own.
#pragma once

#include "core/booksystem/actionsmanager.h"

namespace lumka {

struct Page : EventSource {
    /// From 1.
    int number = 0;
    /// Its scroll position.
    float leftbound = 0;
    float rightbound = 0;
};

class PagesManager : public Owner {
public:
    /// The first page, if there is one, becomes current.
    void build(const Xml& pages, ActionsManager& actions);

    Ref<Page> currentPage() const { return pPages.empty() ? Ref<Page>{} : pPages[pCurrentPage]; }
    static void dispatchEnterEvent(Page& page) { page.dispatchEvent({"enterPage"}); }
    static void dispatchLeaveEvent(Page& page) { page.dispatchEvent({"leavePage"}); }

    // Each makes that page current and gives the distance to scroll: 0 when there is no such page.
    float nextPage() { return turnTo(pCurrentPage + 1); }
    float previousPage() { return turnTo(pCurrentPage - 1); }
    float lastPage() { return turnTo(pPages.size() - 1); }

private:
    float turnTo(std::size_t index);

    std::vector<Ref<Page>> pPages;
    std::size_t pCurrentPage = 0;
};

}  // namespace lumka
