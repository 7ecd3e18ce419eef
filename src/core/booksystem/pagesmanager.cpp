/*
 * Builds a scene's pages from XML and keeps track of which one is current. Pages are appended in
 * document order and their actions handed to the scene's actions manager; a turn then moves the
 * current index and returns the distance to scroll. Neither the scrolling nor the enter and leave
 * events happen here.
 */
#include "core/booksystem/pagesmanager.h"

namespace lumka {

void PagesManager::build(const Xml& pages, ActionsManager& actions, const Ref<BookScene>& bookScene) {
    pBookScene = bookScene;
    pTriggersManager = &actions;
    for (const Xml& element : pages.children("page")) createPage(element, static_cast<int>(pPages.size()) + 1, actions);
}

void PagesManager::createPage(const Xml& element, int number, ActionsManager& actions) {
    Page& page = *pPages.emplace_back(own<Page>());
    page.pId = element.text("id");
    page.number = number;
    page.leftbound = element.number("bound1");
    page.rightbound = element.number("bound2");
    actions.addActionsOf(page, element);
}

std::optional<PageBounds> PagesManager::getCurrentBounds() const {
    const auto page = currentPage();
    return page ? std::optional{PageBounds{page->leftbound, page->rightbound}} : std::nullopt;
}

Ref<Page> PagesManager::getPageById(const std::string& id) const {
    const auto found = std::ranges::find_if(pPages, [&](const Ref<Page>& page) { return page->pId == id; });
    return found == pPages.end() ? Ref<Page>{} : *found;
}

float PagesManager::turnTo(std::size_t index) {
    // Catches the index past the end that nextPage asks for on the last page, and an empty list
    // before it is indexed below.
    if (index >= pPages.size() || index == pCurrentPage) return 0;
    const auto from = pPages[pCurrentPage]->leftbound, to = pPages[index]->leftbound;
    // Without both positions the current page stays. From 1000 to 2000 the turn gives 1000, and
    // back again -1000.
    if (!from || !to) return 0;
    pCurrentPage = index;
    return *to - *from;
}

}  // namespace lumka
