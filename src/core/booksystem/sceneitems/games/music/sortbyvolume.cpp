/*
 * Plays one sound at a volume set by each piece and lets the pieces be dropped into slots. Every
 * piece carries its own slot, so a slot is named by a pointer to the piece that owns it, and a
 * piece is right when that pointer leads to itself. Grabbing empties the slot and plays the sound,
 * dropping fills a slot or sends the piece home, and checkResult judges the whole row. These
 * pointers hold only while pPuzzlePieces keeps its size.
 */
#include "core/booksystem/sceneitems/games/music/sortbyvolume.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/image.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/sway.h"
#include "core/libs/nearest.h"
#include "core/libs/particledesigner.h"
#include "core/libs/tablehelper.h"

namespace lumka {
namespace {

constexpr float kSnapReach = 100;
/// The pieces rock like instruments that wait to be played, each a little after the one before.
constexpr float kSwayDegrees = 4;
constexpr Millis kSwayPeriod = 1600ms;
constexpr Millis kSwayStagger = 400ms;

}  // namespace

Ref<Group> SortByVolumeGame::build(const ItemSource& source) {
    beforeBuild(source);
    pSortDirection = newImageFromXML(pItemXML.child("sortdirection"), pResourcePath, *pGameGroup);
    for (const Xml& position : pItemXML.child("originalpositions").children("position"))
        pPositions.push_back(position.position());
    return pDisplayGroup;
}

// The volume belongs to the channel, so the last piece's loudness would otherwise stay on for
// whatever plays there next.
void SortByVolumeGame::onDestroy() { audio().setVolume(kChannel, 1); }

void SortByVolumeGame::nextIteration() {
    beforeNextIteration();
    pRound.destroy();
    pRound = pGameGroup->add<Group>();
    pGameFinished = false;
    pSoundHandler = loadSound(resource(pCurrentPuzzle.text("soundfile")));
    createPuzzlePieces(pCurrentPuzzle.child("pieces"));
    // The new round's group was added after the button and would otherwise lie over it.
    if (pCheckButton) pCheckButton->pDisplayGroup->toFront();
}

void SortByVolumeGame::createPuzzlePieces(const Xml& pieces) {
    const std::vector<Vec2> starts = unsortTable(pPositions);
    pPuzzlePieces.clear();
    pEndPositions.clear();
    for (const Xml& item : pieces.children("item")) {
        const std::size_t index = pPuzzlePieces.size();
        // With more pieces than positions, the extra ones get a default place unless their item
        // gives its own.
        const Vec2 start = index < starts.size() ? starts[index] : Vec2{};
        pEndPositions.push_back(newImageFromXML(pItemXML.child("endpositionimage"), pResourcePath, *pRound));
        pEndPositions.back()->setPosition(item.position());
        const ItemSource source{"puzzlepiece" + std::to_string(index + 1), item, pResourcePath, pBasePath};
        const auto image = buildItem<ImageItem>(*pRound, source);
        // The picture rocks within the piece, which keeps its place and its tweens of its own.
        sway(*image->pMainImage, kSwayDegrees, kSwayPeriod, kSwayStagger * static_cast<int>(index));
        // A volumestep of 0.2 gives volumes 1, 0.8, 0.6 and so on in the order of the items.
        pPuzzlePieces.push_back(
            {.group = image->pDisplayGroup,
             .solution = item.position(),
             .original = {item.number("originalleft", start.x), item.number("originaltop", start.y)},
             .pVolume = 1 - static_cast<float>(index) * pCurrentPuzzle.number("volumestep", 0)});
    }
    // A second pass, because the touch handlers keep references to the pieces, and push_back could
    // still move them.
    for (Piece& piece : pPuzzlePieces) {
        piece.group->setPosition(piece.original);
        piece.group->setScale(initScale());
        piece.group->onTouch([this, &piece](const Touch& touch) { return onPieceTouchWithCheck(piece, touch); });
    }
}

bool SortByVolumeGame::onPieceTouchWithCheck(Piece& piece, const Touch& touch) {
    const DragStep step = piece.drag.carry(*piece.group, touch, !pGameFinished);
    if (step == DragStep::Grabbed) onGrab(piece);
    if (step == DragStep::Dropped) onDrop(piece);
    return true;
}

void SortByVolumeGame::onGrab(Piece& piece) {
    gSoundManager->stopVoiceOff();
    // Cleared at once, so that the drop does not find the piece's own old slot taken.
    piece.pPlacedInto = nullptr;
    piece.group->to({.scale = 1, .alpha = 0.7f}, {.time = 100ms});
    audio().stop(kChannel);
    // Set before playing, so the sound starts at this piece's loudness.
    audio().setVolume(kChannel, piece.pVolume);
    audio().play(pSoundHandler, {.channel = kChannel});
}

void SortByVolumeGame::onDrop(Piece& piece) {
    piece.group->cancelTweens();
    const Piece* slot = nearestFreeSlot(pPuzzlePieces, piece.group->position(), kSnapReach,
                                        [](const Piece& owner) { return std::optional{owner.solution}; });
    // One piece to a slot, but a wrong slot is accepted here; whether it is the right one is left
    // to checkResult.
    if (!slot || std::ranges::count(pPuzzlePieces, slot, &Piece::pPlacedInto) > 0) return sendHome(piece);
    piece.pPlacedInto = slot;
    piece.group->to({.position = slot->solution, .scale = 1, .alpha = 1}, {.time = 100ms, .ease = easing::outQuad});
    playSound("snap");
}

void SortByVolumeGame::sendHome(Piece& piece) {
    piece.pPlacedInto = nullptr;
    piece.group->to({.position = piece.original, .scale = initScale(), .alpha = 1},
                    {.time = 400ms, .ease = easing::outQuad});
}

void SortByVolumeGame::checkResult() {
    if (pGameFinished) return;
    bool right = true;
    for (Piece& piece : pPuzzlePieces) {
        // Pieces outside the slots fail too, as null is never their own address; right ones stay
        // where they are.
        if (piece.pPlacedInto == &piece) continue;
        right = false;
        sendHome(piece);
    }
    if (!right) return badAnswer([this] { pGameFinished = false; }, 1000ms);
    goodAnswer();
    for (const Piece& piece : pPuzzlePieces) burstStars(*pGameGroup, piece.solution);
}

}  // namespace lumka
