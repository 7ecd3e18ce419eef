/*
 * Loads a skeleton and plays its animations frame by frame. The animation state holds the tracks
 * and queues notices; advance moves it on, hands the notices out and then poses the skeleton.
 * Changing or queueing an animation hands out notices as well, so listeners can be called from
 * inside setAnimation and addAnimation.
 */
#include "core/display/spineobject.h"

#include "core/style.h"
#include "platform/audio/audio.h"
#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"

namespace lumka {

Ref<SpineObject> newSpineObject(Group& parent, const SpineOptions& options) {
    const std::string& file = options.skeletonFile;
    // A missing skeleton file is printed and gives an empty reference before anything is added to
    // the parent.
    if (!files().readRequired(file, 0)) {
        print("[SPINE] - File not found", file);
        return {};
    }
    // "hero.json" becomes "hero.atlas". The last five characters are cut whatever they are, so a
    // skeleton file with another ending needs its atlas named.
    const std::string atlas =
        options.atlasFile.value_or(file.substr(0, file.size() - std::string_view{".json"}.size()) + ".atlas");
    auto data = skeletons().load(file, atlas, options.imagesPath.value_or(Path{file}.folder()));
    if (!data) return {};
    const auto object = parent.addAt<SpineObject>(options.position, std::move(data));
    if (options.skin) object->setSkin(*options.skin);
    return object;
}

SpineObject::SpineObject(std::shared_ptr<const SkeletonData> data) : pSkeleton(add<Skeleton>(std::move(data))) {
    onFrame([this] { advance(); });
}

const Animation* SpineObject::findOrPrint(const std::string& name) const {
    const Animation* animation = pSkeleton->data().findAnimation(name);
    if (!animation) print("No existing animation: ", name);
    return animation;
}

void SpineObject::setAnimation(int track, const std::string& name, bool loop) {
    if (const Animation* animation = findOrPrint(name)) pState.set(track, *animation, loop);
    announce();
}

void SpineObject::addAnimation(int track, const std::string& name, bool loop, Seconds delay) {
    if (const Animation* animation = findOrPrint(name)) pState.add(track, *animation, loop, delay);
    announce();
}

void SpineObject::setMix(const std::string& from, const std::string& to, Seconds duration) {
    const Animation *first = pSkeleton->data().findAnimation(from), *second = pSkeleton->data().findAnimation(to);
    // Unlike setAnimation, an unknown name is passed over without a print.
    if (first && second) pState.setMix(*first, *second, duration);
}

void SpineObject::setMixBothWays(const std::string& one, const std::string& other, Seconds duration) {
    setMix(one, other, duration);
    setMix(other, one, duration);
}

std::optional<std::string> SpineObject::getCurrentAnimation(int track) const {
    const Animation* animation = pState.current(track);
    return animation ? std::optional{animation->name} : std::nullopt;
}

std::optional<Seconds> SpineObject::getAnimationDuration(const std::string& name) const {
    const Animation* animation = pSkeleton->data().findAnimation(name);
    return animation ? std::optional{Seconds{animation->duration}} : std::nullopt;
}

void SpineObject::setSkin(std::string name) {
    pSkeleton->setSlotsToSetupPose();
    pSkeleton->setSkin(std::move(name));
}

void SpineObject::advance() {
    if (!pPaused) {
        // After a resume the first frame adds 0 ms and the next one kFrameTime, because pRunning
        // is set only at the end of a frame.
        pState.advance(pRunning ? kFrameTime : 0ms);
        // Comes before the pose, so an animation that a listener sets now already shows in this
        // frame.
        announce();
        pSkeleton->setPose(pState);
    }
    pRunning = !pPaused;
}

void SpineObject::announce() {
    // Checked again before each notice, since a listener may have removed this object. Notices are
    // taken one at a time, so a listener that sets an animation empties the queue in a nested call
    // and this loop then finds nothing left.
    while (alive()) {
        const auto notice = pState.takeNotice();
        if (!notice) return;
        const KeyedEvent& event = notice->data;
        // An event with the text "step" plays "sound/step.mp3" from the common folder, and
        // listeners still get it afterwards.
        if (event.name == "playFX" && event.text)
            audio().play(loadSound(kCommonFolder + "sound/" + *event.text + ".mp3"));
        spine.emit(*notice);
    }
}

}  // namespace lumka
