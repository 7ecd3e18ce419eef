#include "core/booksystem/libs/remotecontrol/utilities.h"

#include <stdexcept>

#include "platform/base/strings.h"

namespace lumka {
namespace {

/// Lives as a part of its node, and so ends with it.
class RemovalHook final : public Owner {
public:
    RemovalHook(Node& object, std::function<void(Node&)> hook) : pObject(object), pHook(std::move(hook)) {}

private:
    void onDestroy() override { pHook(pObject); }

    Node& pObject;
    std::function<void(Node&)> pHook;
};

}  // namespace

std::vector<std::string> getTableFromStr(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t begin; (begin = text.find_first_not_of(kWhiteSpace)) != text.npos;) {
        text.remove_prefix(begin);
        const std::size_t end = std::min(text.find_first_of(kWhiteSpace), text.size());
        words.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

void extend_removeSelf(const Ref<Node>& object, std::function<void(Node&)> hook) {
    if (!object) throw std::logic_error("There is no removeSelf for this obj!");
    object->own<RemovalHook>(*object, std::move(hook));
}

}  // namespace lumka
