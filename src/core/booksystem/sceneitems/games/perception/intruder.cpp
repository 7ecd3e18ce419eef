/*
 * Lays out one round after another: the next group's items become buttons, except for one picked
 * at random, whose place goes to an item out of another group. That swapped-in button alone leads
 * to rightAnswer, the rest to wrongAnswer. Both kinds of tap count only while pGameFinished is
 * false, and nextIteration clears it last, once the buttons stand.
 */
#include "core/booksystem/sceneitems/games/perception/intruder.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"

namespace lumka {

Ref<Group> IntruderGame::build(const ItemSource& source) {
    beforeBuild(source);
    pGameModule = "direction.intruder";
    pXMLGroups = {pItemXML.child("groups").children("group"), Shuffle::Once};
    return pDisplayGroup;
}

void IntruderGame::nextIteration() {
    const auto hasItems = [](const Xml& group) { return static_cast<bool>(group.child("item")); };
    // With a single group, drawIntruderFor would erase it and have nothing left to pick from; a
    // group without items could neither lose nor lend one.
    if (pXMLGroups.items().size() < 2 || !std::ranges::all_of(pXMLGroups.items(), hasItems))
        return print("The intruder game needs two or more groups, each with an item");

    beforeNextIteration();
    resetDisplayObjectsTable(pObjects);
    const Xml group = pXMLGroups.next();
    const std::vector<Xml> items = group.children("item");
    const Xml replaced = rng().pick(items);
    for (const Xml& item : items) {
        if (item == replaced) {
            addButton(drawIntruderFor(group), item.position(), [this] { rightAnswer(); });
        } else {
            addButton(item, item.position(), [this] { wrongAnswer(); });
        }
    }
    pGameFinished = false;
}

Xml IntruderGame::drawIntruderFor(const Xml& group) const {
    std::vector<Xml> others = pXMLGroups.items();
    std::erase(others, group);
    const std::vector<Xml> strangers = rng().pick(others).children("item");
    return rng().pick(strangers);
}

void IntruderGame::addButton(const Xml& item, Vec2 position, Callback action) {
    const auto button = buildItem<ElasticButtonItem>(*pGameGroup, {"base", item, pResourcePath, pBasePath});
    button->setCallback(std::move(action));
    button->pDisplayGroup->setPosition(position);
    pObjects.push_back(button);
}

void IntruderGame::rightAnswer() {
    if (!pGameFinished) goodAnswer();
}

void IntruderGame::wrongAnswer() {
    // The round goes on with the same buttons: the callback only opens the game to taps again.
    if (!pGameFinished) badAnswer([this] { pGameFinished = false; }, 500ms);
}

}  // namespace lumka
