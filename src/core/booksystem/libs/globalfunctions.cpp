#include "core/booksystem/libs/globalfunctions.h"

#include <charconv>

#include "core/booksystem/soundmanager.h"
#include "core/globals.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"

namespace lumka {

Color hex2rgb(const std::optional<std::string>& text) {
    if (!text) return kTransparent;
    const std::string digits = replaceAll(*text, "#", "").substr(0, 6);
    std::uint32_t rgb = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16);
    return Color::hex(rgb);
}

Ref<Image> newImageFromXML(const Xml& element, const std::string& prefix, Group& parent) {
    return parent.addAt<Image>(element.position(), prefix + element.value(), element.size());
}

Overlap objectsOverlap(const Ref<Node>& first, const Ref<Node>& second) {
    if (!first || !second) return {};
    const Bounds a = first->contentBounds(), b = second->contentBounds();
    const bool fromLeft = a.xMin <= b.xMin && a.xMax >= b.xMin, leftWithin = a.xMin >= b.xMin && a.xMin <= b.xMax;
    const bool fromAbove = a.yMin <= b.yMin && a.yMax >= b.yMin, topWithin = a.yMin >= b.yMin && a.yMin <= b.yMax;

    Overlap overlap{(fromLeft || leftWithin) && (fromAbove || topWithin)};
    if (fromLeft && leftWithin) {
        overlap.axis = Axis::Y;
    } else if (fromAbove && topWithin) {
        overlap.axis = Axis::X;
    } else if (fromAbove && (fromLeft || leftWithin)) {
        const float across = fromLeft ? a.xMax - b.xMin : b.xMax - a.xMin;
        overlap.axis = across > a.yMax - b.yMin ? Axis::Y : Axis::X;
    }
    return overlap;
}

bool isPointInside(Vec2 point, const Node& node) {
    const Bounds bounds = node.contentBounds();
    return point.x > bounds.xMin && point.x < bounds.xMax && point.y > bounds.yMin && point.y < bounds.yMax;
}

bool fileExists(const Path& file) { return files().read(file, 0).has_value(); }

void playMainMusic(const std::string& id, int loops, float volume) {
    audio().setVolume(SoundManager::kMusicChannel, volume);
    gSoundManager->playMusic(id, loops);
}

void pauseMainMusic() { gSoundManager->pauseMusic(); }
void resumeMainMusic() { gSoundManager->resumeMusic(); }
void stopMainMusic() { gSoundManager->stopMusic(); }

void playTapSound() { audio().play(gSoundHandlers.tap); }

}  // namespace lumka
