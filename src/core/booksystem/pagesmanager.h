// A book scene's pages, each with actions of its own. Only the first is ever entered: nothing turns them.
#pragma once

#include "core/booksystem/actionsmanager.h"

namespace lumka {

class PagesManager : public Owner {
public:
    /// The first page, if there is one, becomes current.
    void build(const Xml& pages, ActionsManager& actions);

    Ref<EventSource> currentPage() const { return pPages.empty() ? Ref<EventSource>{} : pPages.front(); }
    static void dispatchEnterEvent(EventSource& page) { page.dispatchEvent({"enterPage"}); }

private:
    std::vector<Ref<EventSource>> pPages;
};

}  // namespace lumka
