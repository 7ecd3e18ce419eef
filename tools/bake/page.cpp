/*
 * Cuts pictures down to their visible part, and sets out a list of pictures in rows on one page.
 * Both jobs copy pixels with the same clipping paste. Both hand back bounds along with the bitmap,
 * so that a caller can tell where each picture came from or went.
 */
#include "bake/page.h"

#include <numeric>

namespace bake {
namespace {

using engine::Bitmap;
using engine::Bounds;

/// Room for the filter at a picture's edge.
constexpr int kBorder = 2;
/// Keeps neighbours apart when the page is drawn at a fraction of its size.
constexpr int kGap = 6;

Bounds boundsOf(int left, int top, const Bitmap& bitmap) {
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + bitmap.width),
            static_cast<float>(top + bitmap.height)};
}

/// Lays `source` on `target` with its corner at (left, top); what falls outside is lost.
void paste(const Bitmap& source, Bitmap& target, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(source.height, target.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(source.width, target.width - left); ++x) {
            target.at(left + x, top + y) = source.at(x, y);
        }
    }
}

}  // namespace

std::optional<Cutting> trimmed(const Bitmap& picture) {
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y).a == 0) continue;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = y;
        }
    }
    if (right < 0) return std::nullopt;
    // A lone visible pixel at (4, 7) gives a 5 by 5 cut with that pixel at (2, 2), and an area
    // from (2, 5) to (7, 10). For a picture visible right up to its edge the area starts below
    // zero.
    Bitmap cut(right - left + 1 + 2 * kBorder, bottom - top + 1 + 2 * kBorder);
    paste(picture, cut, kBorder - left, kBorder - top);
    const Bounds area = boundsOf(left - kBorder, top - kBorder, cut);
    return Cutting{std::move(cut), area};
}

Page pack(const std::vector<Bitmap>& pictures) {
    int area = 0, width = 1;
    for (const Bitmap& picture : pictures) {
        area += (picture.width + kGap) * (picture.height + kGap);
        // A little more than the side of a square of the area so far, and at least the widest
        // picture, so that each fits in a row. Sizes 100x50 and 60x80 give a width of 118.
        width = std::max({width, picture.width, static_cast<int>(1.1 * std::sqrt(area))});
    }
    std::vector<std::size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t i) { return pictures[i].height; });

    Page page{.places = std::vector<Bounds>(pictures.size())};
    // Starting at 1, an empty list still gives a page of 1 by 1.
    int left = 0, top = 0, height = 1;
    for (const std::size_t i : tallestFirst) {
        // In the example the 60x80 picture goes first, to (0, 0). Then 66 + 100 is over 118, so
        // the other starts a row at 80 + 6 = 86 and the page ends up 136 high.
        if (left + pictures[i].width > width) left = 0, top = height + kGap;
        page.places[i] = boundsOf(left, top, pictures[i]);
        left += pictures[i].width + kGap;
        height = std::max(height, top + pictures[i].height);
    }
    page.bitmap = Bitmap(width, height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        paste(pictures[i], page.bitmap, static_cast<int>(page.places[i].xMin), static_cast<int>(page.places[i].yMin));
    }
    return page;
}

}  // namespace bake
