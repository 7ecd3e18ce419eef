// The root of the display tree, the content area that it covers, and pictures taken of it.
#pragma once

#include "platform/display/group.h"
#include "platform/render/bitmap.h"

namespace engine {

class Renderer;

/// The content area, in units, of a landscape screen of this shape.
Size contentSizeFor(Size screenPixels);

class Stage : public Group, public Service<Stage> {
public:
    explicit Stage(Size screenPixels);
    ~Stage() override;

    /// Fixed at launch.
    Size contentSize() const { return contentSize_; }
    Vec2 contentCentre() const { return contentSize_.centre(); }
    Bounds contentArea() const { return {0, 0, contentSize_.width, contentSize_.height}; }

    /// A window of another shape shows the content area between black bars.
    void setWindowSize(Size pixels) { window_ = pixels; }
    Vec2 windowToContent(Vec2 pixel) const { return Affine::mapping(viewport(), contentArea()) * pixel; }

    std::vector<Ref<Node>> nodesAt(Vec2 point);

    /// To be called once an OpenGL context is current. Until then captures are blank and nothing can be drawn.
    void startRendering();
    void drawToWindow();

    /// A node and its children as they look now, at the size of its own bounds.
    std::shared_ptr<Texture> capture(const Node& node);
    /// The part of a node that lies within `area` of its own coordinates.
    std::shared_ptr<Texture> capture(const Node& node, const Bounds& area, Color background = kTransparent);
    /// A region of the screen, in content coordinates.
    std::shared_ptr<Texture> captureRegion(const Bounds& region) { return capture(*this, region, kBlack); }
    Bitmap screenshot();
    bool saveScreenAsJpeg(const Path& file);

private:
    Bounds viewport() const;
    void record(const Node& node, const Bounds& area, Size pixels);

    Size contentSize_;
    Size window_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Renderer> renderer_;
};

inline Stage& stage() { return Stage::instance(); }

}  // namespace engine
