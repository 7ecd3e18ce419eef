/*
 * Builds an EmitterDescription from a JSON table. The two overloads of `read` fill a range or a
 * point and leave the struct's default alone when the value is null, while the texture's key is
 * required. The result is handed out whole or not at all, depending on what `readTable` returns.
 */
#include "platform/particles/emitterdescription.h"

#include "platform/base/strings.h"
#include "platform/render/texture.h"
#include "platform/storage/jsonstore.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

// A plain 5 becomes 5 to 5 and [1, 3] becomes 1 to 3; a value of another type keeps the default.
void read(const Json& value, EmitterDescription::Range& range) {
    if (value.is_array()) range = {value.at(0), value.at(1)};
    if (value.is_number()) range = {value, value};
}

void read(const Json& value, Vec2& point) {
    if (!value.is_null()) point = {value.at(0), value.at(1)};
}

}  // namespace

std::optional<EmitterDescription> EmitterDescription::load(const Path& file) {
    EmitterDescription result;
    const bool complete = readTable(file, [&](const Json& table) {
        const std::string picture = table.at("textureFileName");
        result.texture = textures().load({contains(picture, "/") ? picture : file.folder() + picture, file.directory});
        // A count of 5000 becomes 2000, and a negative one 0.
        result.maxParticles = std::clamp(table.value("maxParticles", result.maxParticles), 0, kMostParticles);
        result.duration = table.value("duration", result.duration);
        result.drag = table.value("drag", result.drag);
        result.fadeOut = table.value("fadeOut", result.fadeOut);
        result.additive = table.value("additive", result.additive);
        read(memberOf(table, "lifespan"), result.lifespan);
        read(memberOf(table, "spread"), result.spread);
        read(memberOf(table, "angle"), result.angle);
        read(memberOf(table, "speed"), result.speed);
        read(memberOf(table, "gravity"), result.gravity);
        read(memberOf(table, "startSize"), result.startSize);
        // Set before its own key is read, so that a file with only a startSize uses the same range
        // at the end of a life.
        result.finishSize = result.startSize;
        read(memberOf(table, "finishSize"), result.finishSize);
        read(memberOf(table, "rotation"), result.rotation);
        read(memberOf(table, "spin"), result.spin);
        if (const Json& colors = memberOf(table, "colors"); !colors.empty()) {
            result.colors.clear();
            for (const std::string color : colors) {
                // "#ff8000" loses its first character and is read as hexadecimal ff8000.
                result.colors.push_back(
                    Color::hex(static_cast<std::uint32_t>(std::stoul(color.substr(1), nullptr, 16))));
            }
        }
        // Both ends must be above zero, so 0 and [0, 2] are refused.
        if (!(result.lifespan.least > 0 && result.lifespan.most > 0)) throw std::runtime_error("no lifespan");
    });
    return complete ? std::optional{std::move(result)} : std::nullopt;
}

}  // namespace engine
