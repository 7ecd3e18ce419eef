// A window onto taller content, which a finger drags up and down. Its origin is its top left corner.
#pragma once

#include "platform/display/group.h"

namespace engine {

class ScrollView : public Group {
public:
    /// `padding` is left free above and below the content.
    ScrollView(Size size, float padding);

    Group& content() const { return *content_; }
    /// How far the content has moved up.
    float scrolled() const { return padding_ - content_->y; }

    std::optional<Bounds> localBounds() const override { return Bounds{0, 0, size_.width, size_.height}; }

private:
    void follow(const Touch& touch);
    void scrollBy(float distance);

    Size size_;
    float padding_;
    Ref<Group> content_;
    float fingerY_ = 0;
    float speed_ = 0;
};

}  // namespace engine
