/*
 * Renders a drawing to one image file or, if any element in it has a data-frame attribute, to a
 * sheet of its frames with a JSON layout beside it.
 */
#include <nlohmann/json.hpp>

#include "bake/drawing.h"
#include "bake/page.h"
#include "bake/recipes.h"

namespace bake {
namespace {

void bakeSpriteSheet(Workshop& workshop, const Order& order, const Drawing& drawing,
                     const pugi::xpath_node_set& frames) {
    std::vector<engine::Bitmap> pictures;
    for (const auto& shown : frames) {
        // Every frame is set on each pass, so the one shown last is hidden again before the next
        // rendering.
        for (const auto& frame : frames) setAttribute(frame.node(), "display", frame == shown ? "inline" : "none");
        pictures.push_back(drawing.render());
    }
    const Page page = pack(pictures);
    nlohmann::json layout;
    // The places follow the order of the frames, although the page is filled by height, so entry i
    // describes frame i.
    for (const engine::Bounds& place : page.places) {
        layout["frames"].push_back(
            {{"x", place.xMin}, {"y", place.yMin}, {"width", place.width()}, {"height", place.height()}});
    }
    workshop.write(order.output, page.bitmap.encodePng());
    workshop.write(order.sibling(".json"), layout.dump());
}

}  // namespace

void bakePicture(Workshop& workshop, const Order& order) {
    const Drawing drawing(workshop, order.source, order.parameters);
    if (const auto frames = drawing.root().select_nodes(".//*[@data-frame]"); !frames.empty()) {
        return bakeSpriteSheet(workshop, order, drawing, frames);
    }
    const engine::Bitmap picture = drawing.render(drawing.root().attribute("data-density").as_float(1));
    // A single pixel with some alpha is enough to pass. The check comes before the write, so a
    // blank drawing writes nothing.
    if (std::ranges::none_of(picture.pixels, &engine::Pixel::a)) throw Error("the picture is blank");
    workshop.write(order.output, order.output.ends_with(".jpg") ? picture.encodeJpeg() : picture.encodePng());
}

}  // namespace bake
