/*
 * Turns the rows of a motion into an animation in the skeleton's JSON. A row names a piece, a
 * property and its keys; the keys are read and checked for order, wide turns are split, and each
 * value is translated into the file's own units and signs. The rows gather in an
 * `AnimationWriter`, and the animation enters the skeleton only when the last of them has
 * succeeded.
 */
#include "bake/motions.h"

#include <array>
#include <cstdio>

#include "platform/base/strings.h"

namespace bake {
namespace {

// Times closer than this, in seconds, count as the same moment.
constexpr float kInstant = 1e-3f;

// The value stays text, because its meaning depends on the property: an angle, a pair of numbers
// or the name of a look.
struct Key {
    float time;
    std::string value;
};

/// The Bezier handles of the ways in which a value may travel; "linear" has none.
const std::map<std::string, Json> kCurves{{"smooth", {0.42, 0, 0.58, 1}}, {"linear", nullptr}, {"stepped", "stepped"}};

/// From "time:value" words, repeated every `period` seconds if there is one.
std::vector<Key> keysOf(const Words& words, float period, float duration) {
    std::vector<Key> keys;
    // With a period of 0.5 and a duration of 1, the keys are laid at 0 and 0.5; a round starting
    // at 1 would have no time left. The test for 0 lets a motion of no length have its keys too.
    for (float start = 0; start == 0 || start < duration - kInstant; start += period) {
        for (const std::string& word : words) {
            const Words halves = engine::split(word, ":");
            if (halves.size() != 2) throw Error("a key is time:value, not " + word);
            const float time = start + numberOf(halves.front());
            // Repeats must fit as well: 0.4 every 0.5 in a motion of 1.2 seconds fails in the
            // third round, at 1.4.
            if (time > duration + kInstant) throw Error("the key " + word + " falls after the end");
            // Two keys at the same moment are allowed, which makes a jump and lets one round end
            // where the next begins.
            if (!keys.empty() && time < keys.back().time - kInstant)
                throw Error("the key " + word + " is out of order");
            keys.push_back({time, halves.back()});
        }
        if (period <= 0) break;
    }
    if (keys.empty()) throw Error("a row needs keys");
    return keys;
}

/// A skeleton turns the short way round, so a wide turn needs keys along the way.
void splitWideTurns(std::vector<Key>& keys) {
    constexpr float kWidestTurn = 175;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float from = numberOf(keys[i - 1].value), to = numberOf(keys[i].value);
        // Keys at the same moment are a jump, not a turn, and stay as they are.
        if (std::abs(to - from) <= kWidestTurn || keys[i].time - keys[i - 1].time < kInstant) continue;
        const Key halfway{(keys[i - 1].time + keys[i].time) / 2, engine::toText((from + to) / 2)};
        // Stepping `i` back has the first half tested again. A turn from 0 to 360 in one second
        // gets 180 at 0.5, then 90 at 0.25 and 270 at 0.75.
        keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(i--), halfway);
    }
}

bool hasNamed(const Json& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const Json& entry) { return entry.at("name") == name; });
}

// Gathers one animation. Rows come first and `finish` last, once, since it moves the result out.
// Event names go into the skeleton as soon as their row is read.
class AnimationWriter {
public:
    AnimationWriter(Json& skeleton, float duration, float scale)
        : skeleton_(skeleton), duration_(duration), scale_(scale) {}

    void addRow(Words words) {
        // Takes options such as every=0.5 out of the words, so that only the piece, the property,
        // the keys and perhaps a curve remain.
        const Parameters options = takeParameters(words);
        if (words.size() < 3) throw Error("a row is: piece, property, keys");
        if (words[0] == "event") return addEvent(words);
        // "tail?" means the piece tail, whose row is passed over if the skeleton has none.
        const bool optional = words[0].ends_with('?');
        const std::string piece = words[0].substr(0, words[0].size() - optional), property = words[1];
        if (!hasNamed(skeleton_["bones"], piece)) {
            if (optional) return;
            throw Error("there is no piece named " + piece);
        }
        const bool curveNamed = kCurves.contains(words.back());
        const Json& curve = kCurves.at(curveNamed ? words.back() : "smooth");
        const float period = options.contains("every") ? numberOf(options.at("every")) : 0;
        // `curveNamed` counts as 1 here and drops the curve's name from the end: "tail turn 0:0
        // 1:90 linear" leaves two keys.
        std::vector<Key> keys = keysOf({words.begin() + 2, words.end() - curveNamed}, period, duration_);
        if (property == "turn") splitWideTurns(keys);

        Json timeline;
        for (const Key& key : keys) {
            Json& entry = timeline.emplace_back(valueOf(piece, property, key.value));
            entry["time"] = rounded(key.time);
            // A look switches at once, so "show" takes no curve; a linear row has none to write.
            if (!curve.is_null() && property != "show") entry["curve"] = curve;
        }
        // A later row for the same piece and property replaces the earlier one.
        timelineOf(piece, property) = std::move(timeline);
    }

    /// An animation lasts until its last key, so the root holds still to the very end.
    Json finish() {
        // Without a row for the root this is null, which counts as empty and becomes a list at the
        // first `push_back`. Otherwise the last angle is repeated at the end, so the root does not
        // move in between.
        Json& rootTurns = timelineOf("root", "turn");
        rootTurns.push_back(
            {{"angle", rootTurns.empty() ? Json(0) : rootTurns.back()["angle"]}, {"time", rounded(duration_)}});
        return std::move(animation_);
    }

private:
    void addEvent(const Words& words) {
        Json event{{"time", rounded(numberOf(words[1]))}, {"name", words[2]}};
        if (words.size() > 3) event["string"] = words[3];
        animation_["events"].push_back(std::move(event));
        // An event must be declared in the skeleton as well as placed in the animation.
        skeleton_["events"][words[2]] = Json::object();
    }

    /// The file's y points up and its angles run anticlockwise.
    Json valueOf(const std::string& piece, const std::string& property, const std::string& text) const {
        if (property == "turn") return {{"angle", rounded(-numberOf(text))}};
        if (property == "move")
            return {{"x", rounded(pairOf(text).x * scale_)}, {"y", rounded(-pairOf(text).y * scale_)}};
        if (property == "size") return {{"x", rounded(pairOf(text).x)}, {"y", rounded(pairOf(text).y)}};
        // The properties above move a bone; those below change its picture and need a slot.
        if (!hasNamed(skeleton_["slots"], piece)) throw Error(piece + " has no picture");
        if (property == "fade") {
            std::array<char, 16> color{};
            // White leaves the picture's colours alone and the last two digits carry the opacity:
            // 0.5 gives 127, written "ffffff7f".
            std::snprintf(color.data(), color.size(), "ffffff%02x",
                          static_cast<unsigned>(std::clamp(numberOf(text), 0.f, 1.f) * 255));
            return {{"color", color.data()}};
        }
        if (property != "show") throw Error("there is no property named " + property);
        if (text == "off") return {{"name", nullptr}};
        // For a piece "eye", "on" shows the look "eye" and "shut" the look "eye_shut".
        const std::string look = text == "on" ? piece : piece + "_" + text;
        if (!skeleton_["skins"]["default"][piece].contains(look)) throw Error("there is no look named " + look);
        return {{"name", look}};
    }

    Json& timelineOf(const std::string& piece, const std::string& property) {
        if (property == "fade") return animation_["slots"][piece]["color"];
        if (property == "show") return animation_["slots"][piece]["attachment"];
        // "scale" can stand for whatever is left, because `valueOf` has already thrown on an
        // unknown property.
        return animation_["bones"][piece][property == "turn" ? "rotate" : property == "move" ? "translate" : "scale"];
    }

    Json& skeleton_;
    float duration_;
    float scale_;
    Json animation_;
};

}  // namespace

// Keeps three decimals. Adding 0.0 turns a negative zero into a plain one: -0.0002 rounds to -0
// and comes out as 0.
double rounded(float value) { return std::round(value * 1000.0) / 1000 + 0.0; }

void addAnimation(Json& skeleton, const std::string& name, const Motion& motion, float scale) {
    AnimationWriter writer(skeleton, motion.duration, scale);
    // Puts the motion and the row's first word into the message of an error thrown inside.
    for (const Words& row : motion.rows) within("motion " + name + ", " + row.front(), [&] { writer.addRow(row); });
    Json animation = writer.finish();
    skeleton["animations"][name] = std::move(animation);
}

}  // namespace bake
