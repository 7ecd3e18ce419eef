// A picture, centred on its own origin. One whose file is missing or broken draws nothing.
#pragma once

#include "platform/display/node.h"

namespace engine {

class Image : public Node {
public:
    /// Without a size it takes the picture's own.
    explicit Image(const Path& file, std::optional<Size> size = {});
    explicit Image(std::shared_ptr<Texture> texture, std::optional<Size> size = {});

    float width = 0;
    float height = 0;
    Color tint = kWhite;

    /// The name of its file; empty for a capture.
    const std::string& fileName() const { return fileName_; }
    /// Shows another file at the same size.
    void setFile(const Path& file);

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, {width, height}); }

private:
    void paint(Canvas& canvas, const DrawState& state) const override;

    std::shared_ptr<Texture> texture_;
    std::string fileName_;
};

}  // namespace engine
