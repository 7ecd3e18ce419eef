/*
 * Turns the line of a drawing into points to trace, and renders the pictures that go with them.
 * The line's path text is read command by command, and each curve is replaced by points spaced
 * along it. The points are written as JSON, measured from the centre of the view box. The same
 * line text then fills the mask and guide drawings, so that all outputs agree.
 */
#include <nlohmann/json.hpp>

#include "bake/drawing.h"
#include "bake/recipes.h"

namespace bake {
namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;

// The folder's leading underscore keeps these two from being baked as sources in their own right.
const std::string kMask = "_parts/tracing/mask.svg";
const std::string kGuide = "_parts/tracing/guide.svg";
/// About how far apart the points lie along a line.
constexpr float kSpacing = 140;
const std::map<char, std::size_t> kPointsOfCommand{{'M', 1}, {'L', 1}, {'Q', 2}, {'C', 3}};

// Blends neighbouring controls until one is left, so the same loop serves lines, quadratic and
// cubic curves. (0, 0), (100, 200), (200, 0) at 0.5 become (50, 100), (150, 100) and then (100,
// 100).
Vec2 alongCurve(Points controls, float share) {
    for (; controls.size() > 1; controls.pop_back()) {
        for (std::size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = lerp(controls[i], controls[i + 1], share);
    }
    return controls.front();
}

/// Ends on the curve's end, so that every corner has a point.
void appendCurve(Points& path, const Points& controls) {
    constexpr float kChords = 16;
    float length = 0;
    for (float i = 0; i < kChords; ++i)
        length += distance(alongCurve(controls, i / kChords), alongCurve(controls, (i + 1) / kChords));
    // A straight line of 300 gets round(2.14) = 2 steps, with points at 150 and 300. One of 50
    // would round to none, so it is held at 1 and gives just its end. The start is not added, as
    // the path already has it.
    const float steps = std::max(1.f, std::round(length / kSpacing));
    for (float i = 1; i <= steps; ++i) path.push_back(alongCurve(controls, i / steps));
}

// Coordinates are absolute, and the first pair is joined to its letter, as in "M10,20 Q30,40
// 50,60". Each command needs its letter, even when it repeats the one before.
std::vector<Points> pathsOf(const std::string& line) {
    std::vector<Points> paths;
    const Words words = wordsOf(line);
    for (auto word = words.begin(); word != words.end();) {
        const char command = word->front();
        if (!kPointsOfCommand.contains(command) || (paths.empty() && command != 'M'))
            throw Error("a line starts with M and goes on with M, L, Q or C, not " + *word);
        Points controls{pairOf(word++->substr(1))};
        while (controls.size() < kPointsOfCommand.at(command)) {
            if (word == words.end()) throw Error("the line ends within a curve");
            controls.push_back(pairOf(*word++));
        }
        if (command == 'M') {
            paths.push_back(controls);
        } else {
            // A curve starts where the path has got to, so the text leaves that point out.
            controls.insert(controls.begin(), paths.back().back());
            appendCurve(paths.back(), controls);
        }
    }
    if (paths.empty()) throw Error("the line is empty");
    return paths;
}

}  // namespace

void bakeShape(Workshop& workshop, const Order& order) {
    if (order.arguments.size() != 1) throw Error("a shape names one drawing");
    const Drawing drawing(workshop, resolve(order.source, order.arguments.front()), order.parameters);
    const std::string line = elementById(drawing.root(), "line").attribute("d").value();
    const std::string id = std::filesystem::path(order.output).stem();
    const std::string mask = "mask" + id + ".png";

    nlohmann::json shape{{"id", id}, {"mask", mask}};
    for (const Points& path : pathsOf(line)) {
        nlohmann::json& points = shape["paths"].emplace_back();
        for (const Vec2 point : path) {
            // In a box of 800 by 600 that starts at (0, 0), the point (500, 100) becomes (100,
            // -200). Here y still points down.
            const Vec2 fromCentre = point - drawing.viewBox().centre();
            points.push_back({{"x", std::round(fromCentre.x)}, {"y", std::round(fromCentre.y)}});
        }
    }
    workshop.write(order.output, shape.dump());

    Parameters parameters = order.parameters;
    // These replace any parameters of the same names in the order.
    parameters["line"] = line;
    parameters["box"] = drawing.root().attribute("viewBox").value();
    const auto write = [&](const std::string& name, const Drawing& picture) {
        workshop.write(resolve(order.output, name), picture.render().encodePng());
    };
    write(mask, {workshop, kMask, parameters});
    write("placeholders/placeholder" + id + ".png", {workshop, kGuide, parameters});
    write("placeholders/" + id + ".png", drawing);
}

}  // namespace bake
