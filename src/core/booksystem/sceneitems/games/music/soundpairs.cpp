/*
 * Extends the pairs game with sounds, captions and coins. PairsGame builds each card first, and
 * the card then gets whatever extras its item names, so a card may have neither a text nor a
 * sound.
 */
#include "core/booksystem/sceneitems/games/music/soundpairs.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "platform/text/text.h"

namespace lumka {
namespace {

constexpr int kCoinsPerPair = 15;

}  // namespace

SoundPairsGame::SoundPairsGame() {
    pTurnBackDelay = 2000ms;
    pStarsDelay = 700ms;
}

std::vector<Xml> SoundPairsGame::orderObjects() {
    // The shuffled list replaces the stored one. Without the flag the cards keep the order of the
    // XML.
    if (pItemXML.child("objects").flag("random")) pXMLObjects = unsortTable(pXMLObjects);
    return pXMLObjects;
}

Ref<PairCard> SoundPairsGame::createCard(int id, const Xml& item) {
    const Ref<PairCard> card = PairsGame::createCard(id, item);
    if (const auto text = item.attribute("text")) addCaption(*card, *text);
    // The sound is kept on the card so that onPairFound can play it later.
    if (const auto file = item.attribute("soundfile")) card->pSoundHandler = loadSound(resource(*file));
    return card;
}

void SoundPairsGame::addCaption(PairCard& card, const std::string& text) const {
    const Xml element = pItemXML.child("textstyle");
    TextStyle style{.font = element.text("font"), .color = hex2rgb(element.attribute("color"))};
    // A style without a font size keeps the default of TextStyle.
    style.fontSize = element.number("fontsize", style.fontSize);
    card.pFront->addAt<Text>(element.position(), text, style)->rotation = element.number("rotation", 0);
}

void SoundPairsGame::onTapCard(PairCard& card) {
    // Stops a voice that is still speaking before the base class handles the tap.
    gSoundManager->stopVoiceOff();
    PairsGame::onTapCard(card);
}

void SoundPairsGame::rewardPair() {
    // The game's own count and the wallet must grow by the same amount.
    pCoins += kCoinsPerPair;
    gWallet->addCoins(kCoinsPerPair, contentCentre(), {.burst = true});
}

}  // namespace lumka
