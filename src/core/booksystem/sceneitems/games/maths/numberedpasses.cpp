/*
 * Plays a drawn sequence of players as passes, with a strip showing the numbers still to be
 * tapped. `nextIteration` draws the sequence, builds the strip from it and makes the first pass
 * itself; every later pass comes from a right tap through `nextShot`. `pIndex` ties them together:
 * after each pass, `pNumbers[pIndex - 1]` is the number awaited.
 */
#include "core/booksystem/sceneitems/games/maths/numberedpasses.h"

#include "core/booksystem/soundmanager.h"

namespace lumka {
namespace {

/// The first holder is not on the strip, which needs at least one number.
constexpr int kShortestSequence = 2;

constexpr Vec2 kStripPosition{650, 720};
constexpr Vec2 kFirstNumber{100, 30};
constexpr Vec2 kNumberStep{100, 0};
constexpr Vec2 kMarkerOffset{0, -70};
constexpr float kRestingScale = 0.8f;
constexpr Millis kGrowTime = 200ms;

}  // namespace

void NumberedPassesGame::customStartGame() {
    pSequenceRepresentation.node.destroy();
    PassingGame::customStartGame();
}

void NumberedPassesGame::nextIteration() {
    beforeNextIteration();
    // Removed before the draw, so a failed draw leaves no old strip behind.
    pSequenceRepresentation.node.destroy();
    if (!drawSequence(kShortestSequence)) return;
    kickOff();
    // Must precede `nextShot`, which highlights a number on the strip.
    pSequenceRepresentation = buildStrip();
    pGameFinished = false;
    nextShot();
}

NumberedPassesGame::Strip NumberedPassesGame::buildStrip() {
    Strip strip{.node = pGameGroup->addAt<Group>(kStripPosition)};
    strip.node->anchorChildren = true;
    strip.node->addAt<Image>({300, 0}, resource("sportsequence/seqbg.png"), Size{579, 203});
    const auto addResting = [&](const std::string& name, Vec2 position, Size size) {
        const auto image = strip.node->addAt<Image>(position, resource("sportsequence/" + name + ".png"), size);
        image->setScale(kRestingScale);
        return image;
    };
    Vec2 position = kFirstNumber;
    // Starts at 1 because the first player gets the ball unasked. A sequence of 4, 7, 2 shows 7 at
    // x = 100 and 2 at x = 200.
    for (std::size_t i = 1; i < pSequence.size(); ++i, position += kNumberStep)
        strip.pNumbers.push_back(addResting("number" + std::to_string(pSequence[i]), position, {89, 92}));
    strip.pIndicatorBall = addResting("ball", kFirstNumber + kMarkerOffset, {50, 50});
    return strip;
}

void NumberedPassesGame::nextShot() {
    const std::vector<Ref<Image>>& numbers = pSequenceRepresentation.pNumbers;
    if (pIndex > 0) {
        numbers[pIndex - 1]->cancelTweens();
        numbers[pIndex - 1]->to({.scale = kRestingScale}, {.time = kGrowTime});
    }
    passTo(playerDue());
    // For 4, 7, 2 the opening pass goes to 4 and highlights 7; tapping 7 highlights 2; tapping 2
    // brings `pIndex` to 3 and ends the round.
    if (++pIndex == pSequence.size()) {
        goodAnswer(2000ms);
    } else {
        highlight(*numbers[pIndex - 1]);
    }
}

void NumberedPassesGame::highlight(Image& number) const {
    number.to({.scale = 1}, {.time = kGrowTime});
    Image& marker = *pSequenceRepresentation.pIndicatorBall;
    marker.cancelTweens();
    // Only x changes, since the numbers stand in a level row. The slide takes 400 ms, as long as
    // the swelling and shrinking together.
    marker.to({.x = number.x}, {.time = 2 * kGrowTime});
    marker.to({.scale = 1}, {.time = kGrowTime});
    marker.to({.scale = kRestingScale}, {.time = kGrowTime, .delay = kGrowTime});
}

void NumberedPassesGame::onPlayerTap(int number) {
    if (number != playerDue()) {
        // `pIndex` is untouched, so the same player is still due.
        badAnswer([this] { pGameFinished = false; });
        return;
    }
    gSoundManager->stopVoiceOff();
    after(20ms, [this, number] { speak(player(number).pAudio); });
    playSound("footshoot");
    nextShot();
}

}  // namespace lumka
