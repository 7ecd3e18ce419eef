// The intruder: among pictures of one kind stands one of another, which the child taps.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class IntruderGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    std::vector<Ref<ElasticButtonItem>> pObjects;

private:
    void nextIteration() override;

    Xml drawIntruderFor(const Xml& group) const;
    void addButton(const Xml& item, Vec2 position, Callback action);
    void rightAnswer();
    void wrongAnswer();

    ShuffledCycle<Xml> pXMLGroups;
};

}  // namespace lumka
