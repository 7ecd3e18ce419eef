/*
 * Reads sprite sheets and plays sequences of their frames. The constructor drops sequences that
 * cannot be played, and the later code indexes frames relying on that, checking only whether any
 * sequence is left. While playing, advance derives the frame from the total time elapsed, and
 * frameInSheet turns it into the rectangle that both localBounds and paint use.
 */
#include "platform/display/sprite.h"

#include "platform/render/canvas.h"
#include "platform/render/texture.h"
#include "platform/storage/jsonstore.h"

namespace engine {

std::shared_ptr<const ImageSheet> ImageSheet::load(const Path& picture, const Path& layout) {
    auto sheet = std::make_shared<ImageSheet>(ImageSheet{textures().load(picture)});
    const bool read = readTable(layout, [&](const Json& table) {
        for (const Json& frame : table.at("frames")) {
            const Vec2 corner{frame.at("x"), frame.at("y")};
            const Size size{frame.at("width"), frame.at("height")};
            // The layout gives the top left corner but Bounds::around wants the centre: a 30 by 40
            // frame at (10, 20) is centred on (25, 40).
            sheet->frames.push_back(Bounds::around(corner + size.centre(), size));
        }
    });
    return read && sheet->texture ? sheet : nullptr;
}

Sprite::Sprite(std::vector<SpriteSequence> sequences) : sequences_(std::move(sequences)) {
    // The sheet is tested first because the last condition reads its frames. Of 10 frames a
    // sequence starting at 4 may use 7, so a count of 8 is dropped. A time of zero would break the
    // division in advance.
    std::erase_if(sequences_, [](const SpriteSequence& sequence) {
        return !sequence.sheet || sequence.start < 1 || sequence.count < 1 || !(sequence.time > 0ms) ||
               sequence.count > std::ssize(sequence.sheet->frames) - sequence.start + 1;
    });
    onFrame([this] { advance(); });
}

bool Sprite::setSequence(const std::string& name) {
    const auto found = std::ranges::find(sequences_, name, &SpriteSequence::name);
    if (found == sequences_.end()) return false;
    current_ = static_cast<std::size_t>(found - sequences_.begin());
    frame_ = 0;
    elapsed_ = {};
    playing_ = false;
    return true;
}

void Sprite::setFrame(int frame) {
    if (sequences_.empty()) return;
    const SpriteSequence& sequence = sequences_[current_];
    frame_ = std::clamp(frame, 1, sequence.count) - 1;
    // Moves the time along too, as advance would otherwise jump back: frame 3 of 4 in one second
    // starts at 500 ms.
    elapsed_ = sequence.time * frame_ / sequence.count;
}

void Sprite::advance() {
    if (!playing_) return;
    const SpriteSequence& sequence = sequences_[current_];
    elapsed_ += kFrameTime;
    // The small addition keeps a quotient that rounding left just under a whole number from
    // showing the previous frame again.
    const auto shown = static_cast<std::int64_t>(elapsed_ / sequence.time * sequence.count + 1e-6);
    // Four bouncing frames run 0 1 2 3 2 1, six steps with neither end doubled. A single frame
    // would give 0, hence the minimum of 1.
    const std::int64_t perLoop = sequence.bounces ? std::max(1, 2 * sequence.count - 2) : sequence.count;
    if (sequence.loopCount > 0 && shown >= perLoop * sequence.loopCount) {
        frame_ = sequence.bounces ? 0 : sequence.count - 1;
        elapsed_ = {};
        playing_ = false;
        // Emitted after the state is settled, so a listener can start another sequence without it
        // being overwritten.
        ended.emit();
        return;
    }
    const std::int64_t step = shown % perLoop;
    // On the way back the step is mirrored: step 4 of 6 shows frame 2.
    frame_ = static_cast<int>(step < sequence.count ? step : perLoop - step);
}

const Bounds& Sprite::frameInSheet() const {
    const SpriteSequence& sequence = sequences_[current_];
    return sequence.sheet->frames[static_cast<std::size_t>(sequence.start - 1 + frame_)];
}

std::optional<Bounds> Sprite::localBounds() const {
    if (sequences_.empty()) return std::nullopt;
    return Bounds::around({}, frameInSheet().size());
}

void Sprite::paint(Canvas& canvas, const DrawState& state) const {
    if (sequences_.empty()) return;
    Texture& texture = *sequences_[current_].sheet->texture;
    const Affine pixelToUv = Affine::scaling({1 / texture.size().width, 1 / texture.size().height});
    canvas.image(texture, pixelToUv * frameInSheet(), *localBounds(), kWhite, state);
}

}  // namespace engine
