// The photo safari: animals pop out of the landscape, and the child photographs the wanted one by touching it.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/nature/safarilandscape.h"
#include "core/libs/shuffledcycle.h"

namespace lumka {

class PhotoSafariGame : public GameAbstract {
public:
    Ref<Group> build(const ItemSource& source) override;

    SafariLandscape pLandscape;
    /// The key of this round's animal.
    std::string pWanted;
    /// This game's photos of the wanted animals, oldest first.
    std::vector<Ref<Group>> pPolaroids;
    /// The wanted animal's frame.
    Ref<Group> pSolutionImage;

private:
    void customStartGame() override;
    void nextIteration() override;

    /// Null unless it has an icon and a skeleton.
    const AssetsData::Record* recordOf(const std::string& key) const;
    /// Of those that can appear; the others are printed.
    std::vector<std::string> keysWorthWanting() const;
    void clearRound();
    void stopCreationTimer() { pCreationTimer.cancel(); }
    /// Takes every animal off the screen.
    void destroyTrash() { pLandscape.removeAnimals(); }
    void showWanted();

    void createNextAnimal();
    std::string chooseAnimal();
    void setOff(const HidingPlace& place);
    void hintAtFlier(const HidingPlace& place, Millis flight);
    void hintAtPeeker(const HidingPlace& place, Millis exposure);
    void freeHint();

    /// Photographs the place's animal.
    bool onAnimalTouch(const HidingPlace& place, const Touch& touch);
    Ref<Group> developPhoto(const Node& animal);
    using GameAbstract::checkResult;
    /// Judges a photo that has reached the middle.
    void checkResult(const Ref<Group>& photo, bool right);
    void keepPhoto(Group& photo);
    void discardPhoto(const Ref<Group>& photo);
    /// Resumes the round after a wrong photo.
    void restartGame();
    void layOutGallery();

    AssetsData pAnimals;
    /// Every key that a layer names.
    std::vector<std::string> pAnimalsXML;
    ShuffledCycle<std::string> pWantedAnimals;
    /// A draw from 1 to 100 that is below it brings out the wanted animal.
    int pGoodAnimalProb = 0;
    Handle pCreationTimer;
    bool pHintFree = true;

    Ref<Image> pTracesImage;
    /// Holds the photos, in front of everything else.
    Ref<Group> pAlbum;
    SoundPtr pShutterSound;
};

}  // namespace lumka
