/*
 * Moves a group of content behind a mask, by dragging and by a glide after the finger lifts.
 * Follow turns finger movement into a speed, and both it and the frame handler pass distances to
 * scrollBy, which keeps them within the content.
 */
#include "platform/widgets/scrollview.h"

#include "platform/display/shapes.h"
#include "platform/render/texture.h"

namespace engine {
namespace {

/// The share of its speed that a glide keeps from one frame to the next.
constexpr float kGlide = 0.9f;

}  // namespace

ScrollView::ScrollView(Size size, float padding) : size_(size), padding_(padding) {
    mask = Mask{textures().white(), size.centre().x, size.centre().y, size.width, size.height};
    addAt<Rect>(size.centre(), size, kTransparent);
    content_ = addAt<Group>({0, padding});
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
    onFrame([this] {
        // The speed fades during a drag too, so a finger that rests before lifting leaves hardly
        // any glide.
        if (!hasFocus()) scrollBy(speed_);
        speed_ *= kGlide;
    });
}

void ScrollView::follow(const Touch& touch) {
    const float fingerY = contentToLocal(touch.position).y;
    if (touch.began()) {
        takeFocus(touch);
        speed_ = 0;
    } else if (touch.moved() && hasFocus()) {
        // Moving the finger up from 300 to 280 gives 20, which scrolls further down the content.
        speed_ = fingerY_ - fingerY;
        scrollBy(speed_);
    }
    fingerY_ = fingerY;
}

void ScrollView::scrollBy(float distance) {
    const float contentHeight = content_->localBounds().value_or(Bounds{}).yMax + 2 * padding_;
    // With a padding of 20, content 500 high and a window of 400, the scroll range is 0 to 540 -
    // 400 = 140. Content that fits gets the range 0 to 0 and stays put.
    content_->y = padding_ - std::clamp(scrolled() + distance, 0.f, std::max(0.f, contentHeight - size_.height));
}

}  // namespace engine
