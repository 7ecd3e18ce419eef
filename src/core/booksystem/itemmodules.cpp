#include "core/booksystem/itemmodules.h"

#include "platform/base/diagnostics.h"

namespace lumka {

Ref<SceneItem> ItemModules::make(Owner& owner, const Xml& element) const {
    const std::string type = element.text("type");
    const std::string module = type == "game" ? kGames + element.text("gamemodule") : type;
    if (const auto found = pFactories.find(module); found != pFactories.end()) return owner.adopt(found->second());
    diagnostics().reportBrokenFile("core.booksystem.sceneitems." + module, "no such module");
    return {};
}

}  // namespace lumka
