/*
 * Sets up the players and the ball, and gives derived games their common moves. After build the
 * input is closed, so taps reach onPlayerTap only once pGameFinished has been cleared. A derived
 * game needs a successful drawSequence before kickOff, which reads the first player of the
 * sequence.
 */
#include "core/booksystem/sceneitems/games/passinggame.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/tablehelper.h"
#include "platform/base/diagnostics.h"

namespace lumka {

Ref<Group> PassingGame::build(const ItemSource& source) {
    beforeBuild(source);
    for (const Xml& element : pItemXML.child("characters").children("item")) {
        const Ref<Image> node = newImageFromXML(element, pResourcePath, *pGameGroup);
        const Vec2 ballSpot{element.number("ballleft", 0), element.number("balltop", 0)};
        pCharacters.push_back({node, ballSpot, element.text("audio")});
        // The size is read after the player was added, so the first one gets number 1, as player()
        // expects.
        node->onTap([this, number = static_cast<int>(pCharacters.size())] {
            if (pGameFinished) return;
            pulse(number);
            onPlayerTap(number);
        });
    }
    pBall = newImageFromXML(pItemXML.child("ball"), pResourcePath, *pGameGroup);
    pBall->isVisible = false;
    pGameFinished = true;
    return pDisplayGroup;
}

void PassingGame::customStartGame() {
    pBall->isVisible = false;
    GameAbstract::customStartGame();
}

bool PassingGame::drawSequence(int shortest) {
    const int length = pCurrentPuzzle.integer("sequencelenght", 0);
    pSequence = randomSequence(length, static_cast<int>(pCharacters.size()));
    // Checks the length actually drawn, which need not be the one asked for.
    if (std::ssize(pSequence) >= shortest) return true;
    print("A round of passes needs more players or a longer sequence");
    return false;
}

void PassingGame::kickOff() {
    // Must be reset first, because playerDue reads it.
    pIndex = 0;
    pBall->setPosition(player(playerDue()).pBallSpot);
    pBall->isVisible = true;
}

void PassingGame::passTo(int number, const Timing& timing) {
    // Drops a pass still under way, so the ball turns to the new player from where it is.
    pBall->cancelTweens();
    pBall->to({.position = player(number).pBallSpot}, timing);
}

void PassingGame::pulse(int number) const {
    Image& node = *player(number).node;
    // Without this, quick taps would leave several scale tweens running on one player.
    node.cancelTweens();
    node.setScale(0.6f);
    node.to({.scale = 1}, {.time = 400ms, .ease = easing::outElastic});
}

void PassingGame::speak(const std::string& file) const {
    gSoundManager->directPlayVoiceOff(file, pResourcePath + "speech/");
}

}  // namespace lumka
