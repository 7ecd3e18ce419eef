// Frame animations cut from sprite sheets.
#pragma once

#include <string>
#include <vector>

#include "platform/display/node.h"

namespace engine {

/// A picture and the frames in it. The layout file is {"frames": [{"x", "y", "width", "height"}, ...]} in pixels.
struct ImageSheet {
    /// Null when either file is missing or broken.
    static std::shared_ptr<const ImageSheet> load(const Path& picture, const Path& layout);

    std::shared_ptr<Texture> texture;
    std::vector<Bounds> frames;
};

struct SpriteSequence {
    std::string name;
    std::shared_ptr<const ImageSheet> sheet;
    /// The sheet's frame that it begins with, from 1.
    int start = 1;
    int count = 1;
    /// For one pass over its frames.
    Millis time = 1s;
    /// How often it plays; 0 is for ever.
    int loopCount = 0;
    /// Each loop runs forwards and then backwards.
    bool bounces = false;
};

class Sprite : public Node {
public:
    /// Shows the first frame of the first sequence. Sequences that name frames outside their sheet are dropped.
    explicit Sprite(std::vector<SpriteSequence> sequences);

    /// Stops on the first frame of that sequence; false when there is none of the name.
    bool setSequence(const std::string& name);
    void play() { playing_ = !sequences_.empty(); }
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// Within the sequence, from 1.
    int frame() const { return frame_ + 1; }
    /// Shows that frame of the sequence, held within its frames; one that plays goes on from there.
    void setFrame(int frame);
    std::string sequence() const { return sequences_.empty() ? "" : sequences_[current_].name; }

    /// The sequence has played its last loop.
    Signal<void()> ended;

    std::optional<Bounds> localBounds() const override;

private:
    void advance();
    const Bounds& frameInSheet() const;
    void paint(Canvas& canvas, const DrawState& state) const override;

    std::vector<SpriteSequence> sequences_;
    std::size_t current_ = 0;
    int frame_ = 0;
    Millis elapsed_{};
    bool playing_ = false;
};

}  // namespace engine
