/*
 * Builds `SkeletonData` from a skeleton's JSON file and its atlas. `Reader` goes through bones,
 * slots, skins and animations in that order, turning names into indices as it goes; a name that
 * cannot be found throws and ends the reading. `SkeletonLibrary::load` keeps the result in a cache
 * and gives null when either file fails. The finder methods serve the finished data and answer an
 * unknown name with null.
 */
#include "platform/skeleton/skeletondata.h"

#include "platform/storage/jsonstore.h"

namespace engine {
namespace {

// Throws instead of giving nothing, so each index stored in the data points at an existing bone or
// slot.
template <class Named>
std::size_t indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) throw std::runtime_error("no bone or slot named " + name);
    return static_cast<std::size_t>(found - list.begin());
}

// `otherwise` stands in for each coordinate that is left out: 0 for positions, 1 for scales.
Vec2 readPoint(const Json& json, float otherwise) { return {json.value("x", otherwise), json.value("y", otherwise)}; }

BonePose readPlacement(const Json& json) {
    return {readPoint(json, 0), json.value("rotation", 0.f), {json.value("scaleX", 1.f), json.value("scaleY", 1.f)}};
}

/// From "rrggbbaa".
Color readColor(const Json& json) {
    // "ff800080" gives the colour ff8000 and an alpha of 128 / 255, about 0.5. Without a colour it
    // is opaque white.
    const auto rgba = static_cast<std::uint32_t>(std::stoul(json.value("color", "ffffffff"), nullptr, 16));
    return Color::hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

std::string nameOrNothing(const Json& json) { return json.is_null() ? "" : json.get<std::string>(); }

Curve readCurve(const Json& json) {
    // Anything but an array or "stepped" gives a straight curve.
    if (!json.is_array()) return {.stepped = json == "stepped"};
    // The numbers are x and y of the first handle, then of the second. `at` throws when one is
    // missing.
    return {.handles = std::array{Vec2{json.at(0), json.at(1)}, Vec2{json.at(2), json.at(3)}}};
}

class Reader {
public:
    Reader(SkeletonData& data, const Atlas& atlas) : data_(data), atlas_(atlas) {}

    void read(const Json& file) {
        // Bones come first because slots name them, and slots before skins because a skin is sized
        // by their number. Animations name both.
        for (const Json& bone : file.at("bones")) readBone(bone);
        for (const Json& slot : memberOf(file, "slots")) readSlot(slot);
        for (const auto& [name, skin] : memberOf(file, "skins").items()) readSkin(skin, data_.skins[name]);
        for (const auto& [name, json] : memberOf(file, "animations").items()) {
            Animation& animation = data_.animations[name];
            animation.name = name;
            readTimelines(json, animation);
            readEvents(memberOf(json, "events"), file, animation);
        }
    }

private:
    void readBone(const Json& json) {
        SkeletonData::Bone bone{json.at("name")};
        // Only bones already read are searched, so a parent must come earlier in the file.
        // `Skeleton::updateWorldTransform` relies on that order.
        if (json.contains("parent")) bone.parent = indexOf(data_.bones, json.at("parent"));
        data_.bones.push_back(std::move(bone));
        // The bone and its setup pose are added together, so one index serves both lists. The
        // slots below keep the same rule.
        data_.setup.bones.push_back(readPlacement(json));
    }

    void readSlot(const Json& json) {
        const std::string blend = json.value("blend", "normal");
        // A blend mode not named here is drawn as normal.
        const BlendMode mode = blend == "additive"   ? BlendMode::Add
                               : blend == "multiply" ? BlendMode::Multiply
                                                     : BlendMode::Normal;
        data_.slots.push_back({json.at("name"), indexOf(data_.bones, json.at("bone")), mode});
        data_.setup.slots.push_back({nameOrNothing(memberOf(json, "attachment")), readColor(json)});
    }

    void readSkin(const Json& json, SkeletonData::Skin& skin) {
        // One map per slot, even for slots this skin does not mention, so that `findAttachment`
        // can index it with any slot.
        skin.resize(data_.slots.size());
        for (const auto& [slot, attachments] : json.items()) {
            for (const auto& [name, attachment] : attachments.items()) {
                if (attachment.value("type", "region") != "region") throw std::runtime_error(name + " is no region");
                // The picture is looked up by "path", else by "name", else by the key. An entry
                // "hand" with the path "body/hand" uses that region but is still stored, and later
                // asked for, as "hand".
                const auto region = atlas_.find(attachment.value("path", attachment.value("name", name)));
                if (region == atlas_.end()) throw std::runtime_error(name + " is not in the atlas");
                const BonePose at = readPlacement(attachment);
                skin[indexOf(data_.slots, slot)][name] = {
                    region->second,
                    {attachment.at("width"), attachment.at("height")},
                    Affine::placing(at.position, at.rotation, {at.scale.x, -at.scale.y})};
            }
        }
    }

    void readTimelines(const Json& json, Animation& animation) {
        // Adds one timeline, shared by all kinds of value; `readValue` takes the value from a key.
        // Without keys no timeline is made.
        const auto add = [&](auto& timelines, std::size_t target, const Json& keys, auto readValue) {
            if (keys.empty()) return;
            auto& timeline = timelines.emplace_back();
            timeline.target = target;
            for (const Json& key : keys) {
                const float time = key.value("time", 0.f);
                // `sample` searches the keys by halving and needs them in order. Equal times are
                // allowed, and the later key then wins from that moment.
                if (!timeline.keys.empty() && time < timeline.keys.back().time)
                    throw std::runtime_error("keys out of order");
                timeline.keys.push_back({time, readValue(key), readCurve(memberOf(key, "curve"))});
                // The duration is the latest time of any key or event: turns up to 1.2 s and an
                // event at 1.5 s make 1.5 s.
                animation.duration = std::max(animation.duration, time);
            }
        };
        for (const auto& [name, keys] : memberOf(json, "bones").items()) {
            const std::size_t bone = indexOf(data_.bones, name);
            add(animation.rotations, bone, memberOf(keys, "rotate"),
                [](const Json& key) { return key.value("angle", 0.f); });
            add(animation.translations, bone, memberOf(keys, "translate"),
                [](const Json& key) { return readPoint(key, 0); });
            add(animation.scales, bone, memberOf(keys, "scale"), [](const Json& key) { return readPoint(key, 1); });
        }
        for (const auto& [name, keys] : memberOf(json, "slots").items()) {
            const std::size_t slot = indexOf(data_.slots, name);
            add(animation.colors, slot, memberOf(keys, "color"), readColor);
            add(animation.attachments, slot, memberOf(keys, "attachment"),
                [](const Json& key) { return nameOrNothing(memberOf(key, "name")); });
        }
    }

    static void readEvents(const Json& keys, const Json& file, Animation& animation) {
        for (const Json& key : keys) {
            KeyedEvent event{key.value("time", 0.f), key.at("name")};
            // A text on the key itself goes before the one in the file's list of events. Without
            // its own text, the event must be in that list or `at` throws.
            const Json& text = memberOf(key.contains("string") ? key : file.at("events").at(event.name), "string");
            if (!text.is_null()) event.text = text.get<std::string>();
            animation.duration = std::max(animation.duration, event.time);
            // Events keep the file's order, which is not checked; `AnimationState` goes through
            // all of them on each step.
            animation.events.push_back(std::move(event));
        }
    }

    SkeletonData& data_;
    const Atlas& atlas_;
};

}  // namespace

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

// `slot` must be a valid index. A skin that is unknown or lacks the name falls back to the default
// skin, one call deeper; there the search ends with null.
const SkeletonData::Attachment* SkeletonData::findAttachment(const std::string& skin, std::size_t slot,
                                                             const std::string& name) const {
    if (const auto named = skins.find(skin); named != skins.end()) {
        if (const auto found = named->second[slot].find(name); found != named->second[slot].end())
            return &found->second;
    }
    return skin == kDefaultSkin ? nullptr : findAttachment(kDefaultSkin, slot, name);
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::load(const Path& skeletonFile, const Path& atlasFile,
                                                          const std::string& imagesPath) {
    // The images path is part of the key because it decides which pages load. The line breaks keep
    // the parts apart, so "a" with "bc" differs from "ab" with "c".
    return cache_.get(skeletonFile.key() + '\n' + atlasFile.key() + '\n' + imagesPath, [&] {
        const auto atlas = loadAtlas(atlasFile, imagesPath);
        auto data = std::make_shared<SkeletonData>();
        // The skeleton file is read only once there is an atlas, which `Reader` needs. Data left
        // half filled by a failed read is dropped for null.
        const bool complete = atlas && readTable(skeletonFile, [&](const Json& file) {
                                  Reader{*data, *atlas}.read(file);
                              });
        return complete ? data : nullptr;
    });
}

}  // namespace engine
