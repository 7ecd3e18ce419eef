/*
 * Runs rounds in which one sound plays while the pictures are faded out, and a tap on a picture
 * plays that picture's own sound before the answer is judged. Control passes along sound endings:
 * playStatement leads to statementComplete, which fades the pictures in, and onTapItem leads to
 * checkAnswer. pGameFinished shuts out taps from the moment a picture is chosen, and pPlaying
 * keeps the statement from being started twice. The front of pObjects is the right answer
 * throughout a round.
 */
#include "core/booksystem/sceneitems/games/music/listenandrecognize.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/tablehelper.h"
#include "platform/audio/audio.h"

namespace lumka {
namespace {

constexpr int kCoinsPerRound = 20;

constexpr Millis kFadeTime = 100ms;
constexpr float kButtonPulseScale = 0.9f;
constexpr float kPicturePulseScale = 0.95f;

void startPulse(Node& node, float fromScale) {
    node.cancelTweens();
    node.setScale(fromScale);
    node.to({.scale = 1}, {.time = 300ms, .delay = 100ms, .iterations = kForever});
}

void stopPulse(Node& node) {
    node.cancelTweens();
    node.setScale(1);
}

}  // namespace

Ref<Group> ListenAndRecognize::build(const ItemSource& source) {
    beforeBuild(source);
    for (const Xml& place : pItemXML.child("positions").children("position")) pPositions.push_back(place.position());
    pXMLObjects = unsortTable(pItemXML.child("objects").children("object"));
    pPlayStatementButton = newImageFromXML(pItemXML.child("soundbutton"), pResourcePath, *pGameGroup);
    pPlayStatementButton->onTap([this] { playStatement(); });
    return pDisplayGroup;
}

void ListenAndRecognize::onDestroy() { audio().stopAll(); }

void ListenAndRecognize::nextIteration() {
    beforeNextIteration();
    for (const SoundingObject& object : pObjects) object.picture.destroy();
    pObjects.clear();
    pGameFinished = false;

    const auto wanted = static_cast<std::size_t>(pCurrentPuzzle.integer("numobjects", 0));
    // No more pictures than there are objects or places, so an object cannot appear twice in a
    // round and places[i] stays in range.
    const std::size_t count = std::min({wanted, pXMLObjects.size(), pPositions.size()});
    const auto first = static_cast<std::size_t>(pIteration - 1);
    const std::vector<Vec2> places = unsortTable(pPositions);
    // Rounds step through the shuffled objects and wrap: with 5 objects and three wanted, round 5
    // shows indexes 4, 0 and 1, and 4 is the answer. The places are shuffled anew, so the answer's
    // position tells nothing.
    for (std::size_t i = 0; i < count; ++i) addObject(pXMLObjects[(first + i) % pXMLObjects.size()], places[i]);

    stopPulse(*pPlayStatementButton);
    playStatement();
}

void ListenAndRecognize::addObject(const Xml& element, Vec2 place) {
    const SoundingObject object{pGameGroup->addAt<Image>(place, resource(element.text("imgfile")), element.size()),
                                loadSound(resource(element.text("soundfile")))};
    object.picture->alpha = 0;
    object.picture->onTap([this, object] { onTapItem(object); });
    pObjects.push_back(object);
}

void ListenAndRecognize::fadePictures(float alpha) {
    for (const SoundingObject& object : pObjects) {
        object.picture->cancelTweens();
        object.picture->to({.alpha = alpha}, {.time = kFadeTime});
    }
}

void ListenAndRecognize::playAlone(const SoundPtr& sound, const std::function<void(bool)>& onEnd) {
    audio().stopAll();
    const int channel = audio().play(sound, {}, *this, [onEnd](const SoundEnd& end) { onEnd(end.completed); });
    if (channel == 0) onEnd(true);
}

void ListenAndRecognize::playStatement() {
    // The button can be reached in the second before the first round.
    if (pPlaying || pObjects.empty()) return;
    fadePictures(0);
    if (pGameFinished) return;
    // Set before the sound starts, because playAlone calls back at once when it gets channel 0,
    // and setting it afterwards would leave the button dead.
    pPlaying = true;
    startPulse(*pPlayStatementButton, kButtonPulseScale);
    // An interrupted statement counts as finished too; otherwise pPlaying would stay set.
    playAlone(pObjects.front().pSoundHandler, [this](bool) { statementComplete(); });
}

void ListenAndRecognize::statementComplete() {
    pPlaying = false;
    if (pGameFinished) return;
    stopPulse(*pPlayStatementButton);
    fadePictures(1);
}

void ListenAndRecognize::onTapItem(const SoundingObject& object) {
    if (pGameFinished) return;
    pGameFinished = true;
    startPulse(*object.picture, kPicturePulseScale);
    playAlone(object.pSoundHandler,
              [this, picture = object.picture](bool completed) { checkAnswer(completed, picture); });
}

void ListenAndRecognize::checkAnswer(bool completed, const Ref<Image>& picture) {
    if (!picture) return;
    stopPulse(*picture);
    if (!completed) return;
    if (picture.get() == pObjects.front().picture.get()) {
        reward(kCoinsPerRound, picture->contentPosition());
        goodAnswer();
        return;
    }
    badAnswer([this] {
        // Reopened first, since playStatement returns early while pGameFinished is set.
        pGameFinished = false;
        playStatement();
    });
}

}  // namespace lumka
