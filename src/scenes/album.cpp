/*
 * Shows stickers four to a page and lets the child drag loose ones to their places. ShowPage
 * rebuilds the whole page from the saved state of each sticker, and addLooseSticker adds a
 * draggable copy for those waiting to be placed. A drop near enough goes to stickIn, which records
 * the sticker; any other drop sends the copy back to its column. The page number is kept outside
 * the album, so a later visit opens the same page.
 */
#include "scenes/album.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/display/drag.h"
#include "core/display/elasticbutton.h"
#include "core/display/toucharea.h"
#include "core/globals.h"
#include "core/libs/particledesigner.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/progressmanager.h"
#include "scenes/stickers.h"

namespace lumka {
namespace {

constexpr int kStickersPerPage = 4;
constexpr float kWashedOut = 1.2f;

/// The column in which loose stickers wait.
constexpr Vec2 kColumnTop{120, 270};
constexpr float kColumnSpacing = 165;
constexpr float kColumnBox = 150;
/// A sticker that is dropped nearer than this to its place sticks.
constexpr float kStickingDistance = 200;
/// Higher than the arrows' pictures, which are flatter than a finger needs.
constexpr Size kArrowTouch{140, 120};

}  // namespace

void Album::create() {
    gSoundManager->stopVoiceOff();
    pStickers = loadStickers();
    // The last sticker loaded comes first on page 1.
    std::ranges::reverse(pStickers);
    view().addAt<Image>(contentCentre(), kAlbumFolder + "background.jpg", kDesignSize);

    pArrows = view().add<Group>();
    const auto addArrow = [this](const char* file, float x, int by) {
        const auto arrow = newElasticButton(*pArrows, kAlbumFolder + file, {117, 94}, [this, by] { turnPage(by); });
        arrow->setPosition({x, contentSize().height - 60});
        widenTouchArea(*arrow, kArrowTouch);
    };
    addArrow("leftarrow.png", contentCentre().x - 360, -1);
    addArrow("rightarrow.png", contentSize().width - 70 - gWideScreenCorrection, 1);
    showBackButton(true);
}

void Album::didShow() {
    playMainMusic("maintheme");
    speakIntroOnce("album", "lumka_general_1.mp3");
    showPage(gLastAlbumPage);
}

void Album::onDestroy() { gSoundManager->stopVoiceOff(); }

// Rounds up, so a page that is partly filled counts: 9 stickers give (9 + 3) / 4 = 3 pages, and
// none give 0.
int Album::pageCount() const { return (static_cast<int>(pStickers.size()) + kStickersPerPage - 1) / kStickersPerPage; }

void Album::turnPage(int by) {
    const int target = gLastAlbumPage + by;
    // Turning wraps around: of three pages, going back from 1 leads to 3 and going on from 3 leads
    // to 1.
    showPage(target < 1 ? pageCount() : target > pageCount() ? 1 : target);
}

void Album::showPage(int number) {
    // This also catches an empty album, where turnPage can ask for page 0 or 1 though there is
    // none.
    if (number < 1 || number > pageCount()) return;
    pPage.destroy();
    pPage = view().addAt<Group>(designOrigin());
    const auto first = pStickers.begin() + (number - 1) * kStickersPerPage;
    // The last page may hold fewer than four, so the loop also stops at the end of the list.
    for (int position = 0; position < kStickersPerPage && first + position != pStickers.end(); ++position) {
        const Xml& sticker = first[position];
        const StickerState state = gProgressManager->getStickerStatus(sticker.text("id"));
        const auto place = newImageFromXML(sticker, kAlbumFolder, *pPage);
        // Places go behind everything on the page, so a loose sticker added earlier is not covered
        // by a later place.
        place->toBack();
        if (state != StickerState::Placed) place->brightness = kWashedOut;
        if (state == StickerState::ToPlace) addLooseSticker(sticker, position);
    }
    // The new page was added above the arrows and would otherwise cover them.
    pArrows->toFront();
    gLastAlbumPage = number;
}

void Album::addLooseSticker(const Xml& sticker, int position) {
    Image& copy = *newImageFromXML(sticker, kAlbumFolder, *pPage);
    const Vec2 home = kColumnTop + Vec2{0, kColumnSpacing * static_cast<float>(position)};
    // The longer side is fitted into the box: a picture of 300 by 200 gets 150 / 300 = 0.5. Small
    // pictures are not enlarged.
    const float homeScale = std::min(1.f, kColumnBox / std::max(copy.width, copy.height));
    copy.setPosition(home);
    copy.setScale(homeScale);
    // The sticker's data is captured by value because the drop happens after this method has
    // returned; the copy is the image on the page, so it is captured by reference.
    const auto drop = [=, this, &copy] {
        // The grab animation may still be running, and would go on changing scale and alpha
        // against the next one.
        copy.cancelTweens();
        if (distance(copy.position(), sticker.position()) < kStickingDistance) return stickIn(copy, sticker);
        copy.to({.position = home, .scale = homeScale, .alpha = 1}, {.time = 300ms, .ease = easing::outQuad});
    };
    makeDraggable(copy, {.onGrab = [&copy] { copy.to({.scale = 1, .alpha = 0.7f}, {.time = 200ms}); }, .onDrop = drop});
}

void Album::stickIn(Image& copy, const Xml& sticker) {
    // A sticker that is in its place can no longer be picked up.
    copy.removeAllListeners();
    gProgressManager->placeSticker(sticker.text("id"));
    // The copy slides from where it was dropped onto its place and covers the washed-out picture
    // there.
    copy.to({.position = sticker.position(), .scale = 1, .alpha = 1}, {.time = 200ms, .ease = easing::outQuad});
    burstStars(*pPage, sticker.position());
    audio().play(loadSound(Wallet::pResourceDirectory + "collectgem.mp3"));
}

}  // namespace lumka
