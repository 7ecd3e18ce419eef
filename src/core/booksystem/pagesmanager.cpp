#include "core/booksystem/pagesmanager.h"

namespace lumka {

void PagesManager::build(const Xml& pages, ActionsManager& actions) {
    for (const Xml& element : pages.children("page")) {
        EventSource& page = *pPages.emplace_back(own<EventSource>());
        page.pId = element.text("id");
        actions.addActionsOf(page, element);
    }
}

}  // namespace lumka
