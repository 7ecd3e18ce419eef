/*
 * Converts a traceable shape between its JSON table and memory: the mask's file name and a list of
 * paths, each a list of x and y points. Loading reads no id, which matters just for saving.
 */
#include "core/booksystem/sceneitems/games/language/shapefile.h"

#include "platform/storage/jsonstore.h"

namespace lumka {

std::optional<ShapeFile> ShapeFile::load(const Path& file) {
    ShapeFile shape;
    const bool isRead = readTable(file, [&](const Json& table) {
        shape.mask = table.at("mask").get<std::string>();
        for (const Json& path : table.at("paths")) {
            auto& points = shape.paths.emplace_back();
            for (const Json& point : path) points.push_back({point.at("x").get<float>(), point.at("y").get<float>()});
            // Tracing reaches points by number from 1, so an empty path would make it index past
            // the end.
            if (points.empty()) throw std::runtime_error("a path has no points");
        }
        if (shape.paths.empty()) throw std::runtime_error("the shape has no paths");
    });
    return isRead ? std::optional{shape} : std::nullopt;
}

void ShapeFile::save(const Path& file) const {
    Json table{{"id", id}, {"mask", mask}, {"paths", Json::array()}};
    for (const auto& path : paths) {
        Json& points = table["paths"].emplace_back(Json::array());
        for (const Vec2 point : path) points.push_back({{"x", point.x}, {"y", point.y}});
    }
    saveTable(table, file);
}

}  // namespace lumka
