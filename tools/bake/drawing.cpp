/*
 * Holds an expanded SVG document and paints it into a bitmap. The constructor does the expanding,
 * and callers may then change the tree through `root`; `size` and `render` read it as it stands at
 * that moment. To paint, the tree is written out as text, loaded by librsvg and drawn by Cairo
 * straight into the bitmap's own memory.
 */
#include "bake/drawing.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <mutex>
#include <sstream>

#include "bake/svgexpander.h"

namespace bake {
namespace {

const std::string kLettering = "npm:@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf";

/// Our lettering is the only font, so that a picture is the same on every machine.
void useOnlyFont(const std::string& file) {
    static std::once_flag once;
    // Fontconfig's current configuration belongs to the whole process, and drawings can be made on
    // several threads, so it is set once. Setting it takes a reference, so ours can be given up
    // straight after.
    std::call_once(once, [&] {
        FcConfig* config = FcConfigCreate();
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);
    });
}

void throwIf(GError* error) {
    if (!error) return;
    // The message belongs to the error and must be copied before that is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw Error(message);
}

}  // namespace

Drawing::Drawing(Workshop& workshop, const std::string& source, const Parameters& parameters) {
    expandSvg(workshop, source, parameters, document_);
    // Asked after the expansion, so that text brought in by a part counts too.
    if (root().select_node(".//text")) useOnlyFont(workshop.locate(kLettering));
}

engine::Bounds Drawing::viewBox() const {
    const Words box = wordsOf(root().attribute("viewBox").value());
    if (box.size() != 4) throw Error("the drawing needs a viewBox of four numbers");
    // The attribute gives a corner and a size, the bounds two corners: "10 20 30 40" becomes x 10
    // to 40, y 20 to 60.
    return {numberOf(box[0]), numberOf(box[1]), numberOf(box[0]) + numberOf(box[2]),
            numberOf(box[1]) + numberOf(box[3])};
}

engine::Size Drawing::size() const {
    const engine::Bounds box = viewBox();
    // Each side falls back by itself, so a drawing may give its width alone.
    return {root().attribute("width").as_float(box.width()), root().attribute("height").as_float(box.height())};
}

engine::Bitmap Drawing::render(float density) const {
    constexpr float kLargestSide = 8192;
    const engine::Size pixels{std::round(size().width * density), std::round(size().height * density)};
    // Tested after rounding: a side of 4 units at density 2.5 gives 10 pixels, while 0.4 units at
    // density 1 gives 0 and throws.
    if (!(std::min(pixels.width, pixels.height) >= 1 && std::max(pixels.width, pixels.height) <= kLargestSide)) {
        throw Error("the picture's sides must be from 1 to 8192 pixels");
    }
    std::ostringstream stream;
    // Raw format adds no indentation, which could show up as spaces within lettering.
    document_.save(stream, "", pugi::format_raw);
    const std::string text = stream.str();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref};
    throwIf(error);

    engine::Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // The surface borrows the bitmap's pixels, four bytes each, so the bitmap must outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* painter = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, pixels.width, pixels.height};
    rsvg_handle_render_document(svg.get(), painter, &viewport, &error);
    // Both are released before the error is looked at, since `throwIf` may leave the method.
    cairo_destroy(painter);
    cairo_surface_destroy(surface);
    throwIf(error);
    // Cairo keeps blue first.
    for (engine::Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
    return bitmap;
}

pugi::xml_node elementById(pugi::xml_node within, const std::string& id) {
    // Searches what lies below `within`, not that node itself.
    const auto found = within.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
    if (!found) throw Error("nothing has the id " + id);
    return found;
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value.c_str());
}

}  // namespace bake
