#include "core/booksystem/pagesmanager.h"

#include <utility>

namespace lumka {

void PagesManager::build(const Xml& pages, ActionsManager& actions) {
    for (const Xml& element : pages.children("page")) {
        Page& page = *pPages.emplace_back(own<Page>());
        page.pId = element.text("id");
        page.number = static_cast<int>(pPages.size());
        page.leftbound = element.number("bound1", 0);
        page.rightbound = element.number("bound2", 0);
        actions.addActionsOf(page, element);
    }
}

float PagesManager::turnTo(std::size_t index) {
    if (index >= pPages.size()) return 0;
    return pPages[index]->leftbound - pPages[std::exchange(pCurrentPage, index)]->leftbound;
}

}  // namespace lumka
