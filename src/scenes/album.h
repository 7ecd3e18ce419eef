// The sticker album: pages of four places, onto which the child drags the stickers that have been won.
#pragma once

#include "core/screen.h"
#include "platform/display/image.h"

namespace lumka {

class Album : public Screen {
    void create() override;
    void didShow() override;
    void onDestroy() override;

    int pageCount() const;
    void turnPage(int by);
    void showPage(int number);
    void addLooseSticker(const Xml& sticker, int position);
    void stickIn(Image& copy, const Xml& sticker);

    /// In the order of the pages.
    std::vector<Xml> pStickers;
    Ref<Group> pPage;
    Ref<Group> pArrows;
};

}  // namespace lumka
