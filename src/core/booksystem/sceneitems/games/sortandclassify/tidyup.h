// The tidy-up game: things drop in, and the child drags each into the container of its kind.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/display/drag.h"
#include "platform/display/image.h"

namespace lumka {

class TidyUpGame : public GameAbstract {
public:
    struct Container {
        Ref<Group> node;
        Ref<Image> open;
        Ref<Image> close;
        int id = 0;
        /// Where objects fly in.
        Vec2 pCenter;
    };

    struct Object {
        Ref<Group> node;
        Ref<Image> pBack;
        Ref<Image> pFront;
        /// That of the container it belongs in.
        int id = 0;
        std::optional<std::string> pAudioFile;
        Vec2 pOriginal;

        void showWrapping(bool shown) const;
    };

    Ref<Group> build(const ItemSource& source) override;
    const Container* getContainerById(int id) const;

    std::vector<Container> pContainers;
    /// This round's, in the order they were dealt.
    std::vector<Object> pObjects;

private:
    void nextIteration() override;

    Xml listInLanguage(const std::string& tag) const;
    Object buildObject(const Xml& element, Vec2 home);
    void dropIn(const Object& object);
    bool onTouchObject(const Object& object, Drag& drag, const Touch& touch);
    void showHint();

    const Container* containerUnder(const Object& object) const;
    void openOnly(const Container* opened);
    void closeContainers() { openOnly(nullptr); }
    void raiseContainers();

    void release(const Object& object);
    void sendHome(const Object& object, bool behindContainers);
    void putAway(const Object& object, const Container& container);
    void objectInContainer(const Object& object);

    std::size_t pCollectedObjects = 0;
};

}  // namespace lumka
