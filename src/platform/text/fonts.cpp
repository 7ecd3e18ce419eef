/*
 * Turns a font name into an open SDL_ttf font, and measures or draws one line with it. The table
 * leads from the name to a file, a Face keeps the bytes of that file, and the Face opens a font
 * for each size on demand. Measuring scales the result of one fixed size, while drawing opens the
 * exact pixel size.
 */
#include "platform/text/fonts.h"

#include <SDL_ttf.h>

#include "platform/base/diagnostics.h"
#include "platform/storage/files.h"
#include "platform/storage/jsonstore.h"

namespace engine {
namespace {

const std::string kFolder = "fonts/";
/// Lines are measured at one size and scaled, so that a layout is the same on every screen.
constexpr int kMeasuringSize = 128;

}  // namespace

/// One font file, opened at each size that is asked for.
class Fonts::Face {
public:
    explicit Face(const std::string& file) : bytes_(files().readRequired(file).value_or("")) {
        if (!bytes_.empty() && !at(kMeasuringSize)) diagnostics().reportBrokenFile(file, "not a font");
    }

    TTF_Font* at(int size) {
        // A size that fails to open leaves a null entry, so the next request tries again.
        auto& font = sizes_[size];
        if (!font && !bytes_.empty()) {
            font.reset(
                TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), SDL_TRUE, size));
            if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        }
        return font.get();
    }

private:
    struct Close {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    // SDL reads this memory in place, so it must outlive the open fonts. Members are destroyed in
    // reverse order, which closes `sizes_` first.
    std::string bytes_;
    std::map<int, std::unique_ptr<TTF_Font, Close>> sizes_;
};

Fonts::Fonts() {
    TTF_Init();
    readTable(kFolder + "fonts.json", [&](const Json& table) { table.get_to(fileByName_); });
}

Fonts::~Fonts() {
    // Fonts have to be closed while SDL_ttf is still running.
    faceByFile_.clear();
    TTF_Quit();
}

Fonts::Face* Fonts::face(const std::string& font) {
    const auto named = fileByName_.find(fileByName_.contains(font) ? font : "default");
    if (named == fileByName_.end()) return nullptr;
    auto& face = faceByFile_[named->second];
    if (!face) face = std::make_unique<Face>(kFolder + named->second);
    return face->at(kMeasuringSize) ? face.get() : nullptr;
}

Size Fonts::measure(const std::string& line, const std::string& font, float size) {
    Face* found = face(font);
    if (!found) return {0, size};
    int width = 0;
    TTF_SizeUTF8(found->at(kMeasuringSize), line.c_str(), &width, nullptr);
    const float scale = size / kMeasuringSize;
    // At size 32 the scale is 32 / 128 = 0.25, so a line measured as 400 wide counts as 100.
    return {static_cast<float>(width) * scale, static_cast<float>(TTF_FontHeight(found->at(kMeasuringSize))) * scale};
}

TexturePtr Fonts::render(const std::string& line, const std::string& font, int pixelSize) {
    // The separators keep the parts of the key apart: size 1 with "23" and size 12 with "3" would
    // otherwise give the same key.
    return lines_.get(font + '\n' + std::to_string(pixelSize) + '\n' + line, [&]() -> TexturePtr {
        Face* found = face(font);
        TTF_Font* sized = found ? found->at(pixelSize) : nullptr;
        int width = 0, height = 0;
        if (!sized || TTF_SizeUTF8(sized, line.c_str(), &width, &height) != 0 || width == 0) return nullptr;
        return std::make_shared<Texture>(Size{static_cast<float>(width), static_cast<float>(height)}, [sized, line] {
            return Bitmap::consume(TTF_RenderUTF8_Blended(sized, line.c_str(), {255, 255, 255, 255}));
        });
    });
}

}  // namespace engine
