// A picture, centred on its own origin. One whose file is missing or broken draws nothing.
#pragma once

#include <array>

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
    /// How far each corner is moved from its place, from the top left clockwise; the picture stretches to follow.
    std::array<Vec2, 4> cornerOffsets{};

    /// The name of its file; empty for a capture.
    const std::string& fileName() const { return fileName_; }
    /// Shows another file at the same size.
    void setFile(const Path& file);

    /// Moves its four corners, each by its own offset.
    void distortCorners(Vec2 topLeft, Vec2 topRight, Vec2 bottomRight, Vec2 bottomLeft) {
        cornerOffsets = {topLeft, topRight, bottomRight, bottomLeft};
    }
    bool isDistorted() const;
    /// Where its corners stand, from the top left clockwise.
    std::array<Vec2, 4> corners() const;

    /// Around its corners.
    std::optional<Bounds> localBounds() const override;

private:
    bool isHitAt(Vec2 point, std::vector<Ref<Node>>& hits) override;
    void paint(Canvas& canvas, const DrawState& state) const override;

    std::shared_ptr<Texture> texture_;
    std::string fileName_;
};

}  // namespace engine
