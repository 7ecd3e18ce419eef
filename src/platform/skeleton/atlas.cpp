/*
 * Reads a text atlas line by line into a map from region names to a page texture and a rectangle
 * in texture coordinates. `parse` keeps the current page, region name and corner between lines,
 * and a region is stored once its size is read. Errors in the text are thrown as
 * `std::runtime_error`, which `loadAtlas` turns into a report and an empty result.
 */
#include "platform/skeleton/atlas.h"

#include <stdexcept>

#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

Vec2 readPair(std::string_view text) {
    const auto numbers = split(text, ",");
    const auto first = toNumber(numbers.front()), second = toNumber(numbers.back());
    // The count is checked too, since the first and last of three numbers would also read well.
    if (numbers.size() != 2 || !first || !second)
        throw std::runtime_error("two numbers expected: " + std::string{text});
    return {static_cast<float>(*first), static_cast<float>(*second)};
}

Atlas parse(const std::string& text, const Path& images) {
    Atlas atlas;
    TexturePtr page;
    std::string region;
    Vec2 corner;
    for (const std::string& untrimmed : split(text, "\n")) {
        const std::string line{trim(untrimmed)};
        const std::size_t colon = line.find(':');
        if (line.empty()) {
            page = nullptr;
        } else if (!page) {
            // `images.name` is put straight before the file name, so it must bring its own
            // separator.
            page = textures().load({images.name + line, images.directory});
            if (!page) throw std::runtime_error("its page is missing");
            // Lines with a colon before the page's first region describe the page. Without this, a
            // "size" among them would overwrite the last region of the page before.
            region.clear();
        } else if (colon == line.npos) {
            region = line;
        } else if (!region.empty()) {
            const std::string key = line.substr(0, colon), value{trim(line.substr(colon + 1))};
            // The stored rectangle has no place for a turn.
            if (key == "rotate" && value != "false") throw std::runtime_error("a region is turned: " + region);
            if (key == "xy") corner = readPair(value);
            if (key != "size") continue;
            // "xy" has to come before "size", which completes the region. On a page of 256 by 128,
            // xy 64, 32 and size 32, 16 give the corners (0.25, 0.25) and (0.375, 0.375).
            const Vec2 end = corner + readPair(value);
            const Affine pixelToUv = Affine::scaling({1 / page->size().width, 1 / page->size().height});
            atlas[region] = {page, pixelToUv * Bounds{corner.x, corner.y, end.x, end.y}};
        }
    }
    return atlas;
}

}  // namespace

std::optional<Atlas> loadAtlas(const Path& file, const std::string& imagesPath) {
    const auto text = files().readRequired(file);
    if (!text) return std::nullopt;
    try {
        return parse(*text, {imagesPath, file.directory});
    } catch (const std::runtime_error& error) {
        diagnostics().reportBrokenFile(file.name, error.what());
        return std::nullopt;
    }
}

}  // namespace engine
