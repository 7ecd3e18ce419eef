/*
 * Turns the item's XML into one sprite that holds all its sequences, and starts them by name.
 * Sheets are loaded first, because sequences find theirs by id. When a sequence ends, the sprite's
 * signal starts the one kept in pNextSequence, so a follow-up needs no timer.
 */
#include "core/booksystem/sceneitems/animation.h"

#include "platform/base/random.h"

namespace lumka {

Ref<Group> AnimationItem::build(const ItemSource& source) {
    baseClassBuild(source);
    for (const Xml& sheet : pItemXML.child("spritesheets").children("spritesheet")) {
        pImageSheets[sheet.text("id")] =
            ImageSheet::load(resource(sheet.text("image")), resource(sheet.text("sheetdata") + ".json"));
    }

    pFramesSecond = pItemXML.number("framessecond", pFramesSecond);
    std::vector<SpriteSequence> sequences;
    for (const Xml& sequence : pItemXML.child("sequences").children("sequence")) {
        const int count = sequence.integer("framecount", 1);
        // A sequence's own frame rate takes precedence over the item's: 30 frames at 15 per second
        // give a time of 2 seconds.
        sequences.push_back(
            {.name = sequence.text("name"),
             .sheet = pImageSheets[sequence.text("sheet")],
             .start = sequence.integer("start", 1),
             .count = count,
             .time = Seconds{static_cast<double>(count) / sequence.number("framessecond", pFramesSecond)},
             .loopCount = sequence.integer("loopcount", 0),
             .bounces = sequence.text("loopdirection") == "bounce"});
        pSequencesName.push_back(sequences.back().name);
    }
    // Has to be read before the sequences are moved into the sprite.
    if (!sequences.empty()) pDefaultImageSheet = sequences.front().sheet;
    pMainSprite = pDisplayGroup->add<Sprite>(std::move(sequences));
    // Passes a copy, since startAnimation overwrites pNextSequence. The follow-up is started
    // without one of its own, so the chain stops after it.
    pMainSprite->ended.connect(*this, [this] { startAnimation(std::string{pNextSequence}); });
    startAnimation(pItemXML.text("autoplay"));
    return pDisplayGroup;
}

void AnimationItem::startAnimation(const std::string& name, const std::string& next) {
    // An unknown name changes nothing, so the follow-up already waiting is kept.
    if (name.empty() || !pMainSprite->setSequence(name)) return;
    pMainSprite->play();
    pNextSequence = next;
}

void AnimationItem::playAnimation(const std::string& name, std::optional<Millis> delay, const std::string& next) {
    if (pMainSprite->isPlaying()) return;
    if (!delay) return startAnimation(name, next);
    pTimer = after(*delay, [=, this] { startAnimation(name, next); });
}

void AnimationItem::playAnimationRandomLoop(const std::string& name, int minimumMs, int maximumMs,
                                            const std::string& next) {
    // Limits of 1000 and 3000 draw between 1001 and 3000; if the minimum is not below the maximum,
    // the maximum is the period.
    const int period = minimumMs < maximumMs ? rng().between(minimumMs + 1, maximumMs) : maximumMs;
    pRandomTimer = every(Millis{period}, [=, this] { startAnimation(name, next); });
}

}  // namespace lumka
