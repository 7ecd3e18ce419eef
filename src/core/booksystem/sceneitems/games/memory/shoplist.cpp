/*
 * Shows a drawn shopping list for a set time, then lets the child drag copies of the shelf
 * pictures into a basket and compares the counts with the list. One index per kind ties together
 * the XML objects, the shelf pictures and the tallies on the board, while list entries number
 * their kinds from 1. nextIteration draws the list and clears the tallies, startExposition shows
 * it with input closed, and expositionComplete opens input. From then on each drop changes a
 * tally, until checkResult either rewards the child or starts a retry.
 */
#include "core/booksystem/sceneitems/games/memory/shoplist.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/soundmanager.h"
#include "core/display/designspace.h"
#include "core/display/elasticbutton.h"
#include "core/libs/instructions/countdown.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/instructions/tap.h"
#include "core/style.h"

namespace lumka {
namespace {

constexpr int kCoinsPerList = 30;

constexpr Vec2 kBasketPosition{309, 656};
/// Goods that are let go no further than this from the basket land in it.
constexpr float kBasketReach = 300;
constexpr Vec2 kVerdictPosition{750, 350};
constexpr float kTallySpacing = 180;

const std::string kSpeechFolder = "books/common/speech/";

// Entry ids start at 1 and the vectors at 0, so id 3 is found at index 2.
std::size_t indexOf(const ShoppingEntry& entry) { return static_cast<std::size_t>(entry.pId - 1); }

// A node may be sprung again before it has settled, so the running tween is dropped and the scale
// starts afresh.
void springUp(Node& node, float fromScale, Millis time) {
    node.cancelTweens();
    node.isVisible = true;
    node.setScale(fromScale);
    node.to({.scale = 1}, {.time = time, .ease = easing::outElastic});
}

}  // namespace

void ShopListGame::Tally::show(int number) {
    pNumber = number;
    pText->setText("x " + std::to_string(number));
}

Ref<Group> ShopListGame::build(const ItemSource& source) {
    beforeBuild(source);
    pXMLObjects = pItemXML.child("objects").children("object");

    Image& board = *pGameGroup->addAt<Image>({444, 0}, resource("memorizelist/userlistbg.png"), Size{779, 371});
    board.anchor.y = 0;
    fromDeviceTop(board, 0);
    // The board must already be in its place under the top of the screen, because each tally is
    // positioned from board.y.
    for (std::size_t index = 0; index < pXMLObjects.size(); ++index) addKind(index, board.y);
    pCheckButton->pDisplayGroup->setPosition({804, board.y + 360});
    pCheckButton->pDisplayGroup->toFront();

    pBasket = pGameGroup->addAt<Image>(kBasketPosition, resource("memorizelist/basketback.png"), Size{410, 275});
    pGameGroup->addAt<Image>({324, 543}, resource("memorizelist/basketfront.png"), Size{413, 66});

    pOK = newImageFromXML(pItemXML.child("notebook").child("listok"), pResourcePath, *pGameGroup);
    pKO = newImageFromXML(pItemXML.child("notebook").child("listko"), pResourcePath, *pGameGroup);
    for (const Ref<Image>& verdict : {pOK, pKO}) {
        verdict->setPosition(kVerdictPosition);
        verdict->isVisible = false;
    }

    pTable = pGameGroup->addAt<Image>({666, 960}, resource("memorizelist/table.png"), Size{1339, 235});
    pTable->anchor.y = 1;
    correctZIndex();
    return pDisplayGroup;
}

void ShopListGame::addKind(std::size_t index, float boardTop) {
    // Tallies stand in a row from left to right: index 2 lies at 164 + 180 * 2 = 524.
    const auto tally = pGameGroup->addAt<Group>({164 + kTallySpacing * static_cast<float>(index), boardTop + 280});
    Image& picture = *addListPicture(*tally, index, {});
    picture.anchor.y = 1;
    picture.setScale(0.7f);
    TextStyle style = numberStyle();
    style.fontSize = 60;
    // Each call adds one tally here and one shelf picture below, so both vectors keep the order of
    // pXMLObjects and the captured index fits all three.
    pTotalList.push_back({.pText = tally->addAt<Text>({0, 20}, "x 0", style), .pObject = tally});

    const auto goods = newImageFromXML(pXMLObjects[index], pResourcePath, *pGameGroup);
    goods->onTouch([this, index](const Touch& touch) { return onDragObject(index, touch); });
    pDraggableObjects.push_back(goods);
}

Ref<Image> ShopListGame::addListPicture(Group& parent, std::size_t index, Vec2 position) const {
    const Xml& kind = pXMLObjects[index];
    const Size size{kind.number("userlistwidth", 0), kind.number("userlistheight", 0)};
    return parent.addAt<Image>(position, resource(kind.text("userlistimg")), size);
}

TextStyle ShopListGame::numberStyle() const {
    const Xml element = pItemXML.child("notebook").child("objectnumber");
    return {.font = element.text("font"),
            .fontSize = element.number("fontsize", 0),
            .color = hex2rgb(element.attribute("color"))};
}

void ShopListGame::onTouchPlayButton(const Touch& touch) {
    // Only a completed press starts the game; the other phases of the touch just animate the
    // button.
    if (pressElastically(*pPlayButton, touch) != Press::Up) return;
    playTapSound();
    pBlackBg->isVisible = false;
    gSoundManager->stopVoiceOff();
    nextIteration();
}

void ShopListGame::nextIteration() {
    beforeNextIteration();
    pUserList.destroy();
    pOK->isVisible = pKO->isVisible = false;
    pGameFinished = false;
    // The round number sets how many kinds are asked for and how many of each, within the kinds
    // the shelf offers.
    pSolution = drawShoppingList(shoppingRound(pIteration), static_cast<int>(pXMLObjects.size()));
    resetTotalList();
    nextIteration2();
}

void ShopListGame::nextIteration2() {
    buildUserList(shoppingRound(pIteration));
    startExposition();
}

void ShopListGame::buildUserList(const ShoppingRound& round) {
    pUserList = pGameGroup->addAt<Group>({666, 557});
    // The dark veil covers the game behind the list and takes the touches that would otherwise
    // reach the goods.
    pUserList->add<Rect>(Size{1339, 960}, kBlack.withAlpha(0.85f))->swallowInput();
    pUserList->add<Image>(resource("memorizelist/userlistbackground.png"), Size{562, 867});

    Group& rows = *pUserList->addAt<Group>({0, 10});
    rows.anchorChildren = true;
    // Rows go down by the spacing of the round: three kinds at 200 lie at 0, 200 and 400.
    for (float y = 0; const ShoppingEntry& entry : pSolution) {
        addListPicture(rows, indexOf(entry), {0, y})->setScale(round.rowScale);
        rows.addAt<Text>({150, y}, "x  " + std::to_string(entry.pNumber), numberStyle());
        y += round.rowSpacing;
    }
}

void ShopListGame::startExposition() {
    // The veil alone is not enough: the check button acts a moment after its release.
    pShowingList = true;
    if (pIteration == 1)
        pTimer = after(500ms, [] { gSoundManager->directPlayVoiceOff("eu_memorizelist01.mp3", kSpeechFolder); });

    const Millis expositionTime{pCurrentPuzzle.number("expositiontime", 0)};
    // The fade waits out the whole showing time, and the countdown below runs for that same time,
    // so it ends as the list starts to fade. Without an expositiontime the list fades at once.
    pUserList->to({.alpha = 0},
                  {.time = 300ms, .delay = expositionTime, .onComplete = [this] { expositionComplete(); }});
    Countdown& countdown = *pUserList->addAt<Countdown>({300, -200});
    countdown.setScale(0.7f);
    countdown.start(expositionTime);
}

void ShopListGame::expositionComplete() {
    pUserList->isVisible = false;
    pShowingList = false;
    if (pIteration != 1) return;
    gSoundManager->directPlayVoiceOff("eu_memorizelist02.mp3", kSpeechFolder);
    // The first round demonstrates a drag with a kind that really is on the list. This relies on
    // pSolution holding at least one entry.
    const Vec2 firstGoods = pDraggableObjects[indexOf(pSolution.front())]->position();
    pInstructions = pGameGroup->add<DragHint>(DragHintOptions{.from = firstGoods, .to = kBasketPosition});
    pInstructions->startAnimation();
}

bool ShopListGame::onDragObject(std::size_t index, const Touch& touch) {
    if (!touch.began() || !acceptsInput()) return true;
    // The shelf picture itself never moves; the copy appears under the finger, converted from
    // screen to group coordinates.
    Image& copy = *addListPicture(*pGameGroup, index, pGameGroup->contentToLocal(touch.position));
    hideHint();
    // The touch that began on the shelf is handed on to the copy, so the same finger goes on
    // dragging without a second press.
    onDragTouch(
        copy, [this, &copy, index](Drag& drag, const Touch& next) { return onObjectTouch(copy, drag, index, next); },
        touch);
    return true;
}

bool ShopListGame::onObjectTouch(Image& copy, Drag& drag, std::size_t index, const Touch& touch) {
    const DragStep step = drag.carry(copy, touch, acceptsInput());
    if (step == DragStep::Grabbed) {
        hideHint();
        copy.to({.scale = 1.07f, .alpha = 0.7f}, {.time = 100ms});
    }
    if (step == DragStep::Dropped) drop(copy, index);
    return true;
}

void ShopListGame::drop(Image& copy, std::size_t index) {
    const auto arrive = [this, &copy] { destroyItem(copy); };
    // A copy exactly 300 away still lands. One let go after input has closed flies home uncounted,
    // even if it is over the basket.
    if (!acceptsInput() || distance(copy.position(), kBasketPosition) > kBasketReach) {
        copy.to({.position = pDraggableObjects[index]->position()},
                {.time = 200ms, .ease = easing::outQuad, .onComplete = arrive});
        return;
    }
    // Caught on its way in, it would count twice.
    copy.removeAllListeners();
    copy.to({.position = kBasketPosition, .scale = kVanished, .alpha = 0},
            {.time = 500ms, .ease = easing::outQuad, .onComplete = arrive});
    // The tally rises at the drop and not when the copy arrives 500 ms later, so a check made in
    // between already includes it.
    countIntoBasket(pTotalList[index]);
}

void ShopListGame::destroyItem(Image& copy) {
    // The hint was hidden when the drag began, and it plays again once the copy is gone.
    if (pInstructions) pInstructions->startAnimation();
    copy.removeSelf();
}

void ShopListGame::countIntoBasket(Tally& tally) {
    playSound("snap");
    tally.show(tally.pNumber + 1);
    springUp(*tally.pObject, 0.3f, 700ms);
    // As soon as the first round's basket is right, the hint changes from dragging goods to
    // tapping the check button.
    if (pIteration == 1 && isSolutionOk()) {
        destroyInstructions();
        pInstructions = pGameGroup->addAt<TapHint>(pCheckButton->pDisplayGroup->position());
        pInstructions->startAnimation();
    }
    correctZIndex();
}

void ShopListGame::hideHint() {
    if (pInstructions) pInstructions->hide();
}

void ShopListGame::correctZIndex() {
    // Each call lifts its node above the earlier ones, so the order here runs from back to front.
    // A copy falling into the basket is not lifted and thus sinks behind it.
    pTable->toFront();
    pBasket->toFront();
    for (const Ref<Image>& goods : pDraggableObjects) goods->toFront();
    if (pInstructions) pInstructions->toFront();
}

void ShopListGame::resetTotalList() {
    for (Tally& tally : pTotalList) tally.show(0);
}

bool ShopListGame::isSolutionOk() const {
    std::vector<int> counts;
    // The tallies are in shelf order, so counts[0] belongs to kind 1, as holdsExactly expects.
    for (const Tally& tally : pTotalList) counts.push_back(tally.pNumber);
    return holdsExactly(counts, pSolution);
}

void ShopListGame::checkResult() {
    if (!acceptsInput()) return;
    destroyInstructions();
    const bool right = isSolutionOk();
    springUp(right ? *pOK : *pKO, kVanished, 1000ms);
    if (right) {
        reward(kCoinsPerList, contentCentre());
        goodAnswer();
    } else {
        // The round count is taken back before the retry, so a failed list does not move the child
        // on to a harder one. The retry draws a new list.
        --pIteration;
        badAnswer([this] { nextIteration(); });
    }
}

}  // namespace lumka
