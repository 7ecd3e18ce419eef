/*
 * Bakes a rig file into a skeleton, a text atlas and the page of pictures that the atlas
 * describes. The rig is read in full first, including the rigs that it uses. Then each skin's
 * drawing is taken apart into bones, slots and trimmed pictures, and last the motions are added
 * and the files written. The default skin has to come first, since it makes the bones and slots
 * that other skins only dress.
 */
#include "bake/drawing.h"
#include "bake/motions.h"
#include "bake/page.h"
#include "bake/pieces.h"
#include "bake/recipes.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

using engine::toText;
using engine::Vec2;

const std::string kRoot = "root";
const std::string kDefaultSkin = "default";

/// What a rig file says, with the files that it uses.
struct Rig {
    struct Art {
        std::string skin;
        std::string source;
        Parameters parameters;
    };

    std::vector<Art> art;
    float scale = 1;
    float density = 1;
    /// The point of the drawing that becomes the root.
    Vec2 origin;
    std::map<std::string, Motion> motions;
    /// Each is a motion's name, or "animation:motion". Without any, every motion is baked.
    Words played;

    // Calls itself for "use", so a used rig adds to the same art and motions, and its scale,
    // density or origin replaces what was read before. It gets only the parameters on its own row.
    // The current motion is local to a call, so keys after a "use" still go to this file's motion.
    void read(Workshop& workshop, const std::string& source, const Parameters& parameters) {
        Motion* motion = nullptr;
        for (const Row& row : rowsOf(fillIn(workshop.read(source), parameters))) {
            within(source + ":" + std::to_string(row.number), [&] {
                Words words = wordsOf(row.text);
                const std::string verb = words.front();
                if (words.size() < 2) throw Error("the row is too short");
                if (verb == "art" || verb == "skin") {
                    Parameters given = takeParameters(words);
                    art.push_back(
                        {verb == "art" ? kDefaultSkin : words[1], resolve(source, words.back()), std::move(given)});
                } else if (verb == "use") {
                    read(workshop, resolve(source, words[1]), takeParameters(words));
                } else if (verb == "scale" || verb == "density") {
                    (verb == "scale" ? scale : density) = numberOf(words[1]);
                } else if (verb == "origin") {
                    origin = pairOf(words[1]);
                } else if (verb == "play") {
                    played.insert(played.end(), words.begin() + 1, words.end());
                } else if (verb == "motion") {
                    // A motion that is named again starts over with no rows. The pointer stays
                    // good while more motions are read, because a map does not move its entries.
                    motion = &(motions[words[1]] = {numberOf(words.back())});
                } else if (!motion) {
                    throw Error("keys must follow a motion");
                } else if (verb == "also") {
                    // Takes the rows that the named motion has so far, so it must have been read
                    // already. They are copied first because a motion may name itself, and its
                    // rows would then grow while being read.
                    std::ranges::copy(std::vector{motionNamed(words[1]).rows}, std::back_inserter(motion->rows));
                } else {
                    motion->rows.push_back(std::move(words));
                }
            });
        }
    }

    const Motion& motionNamed(const std::string& name) const {
        if (!motions.contains(name)) throw Error("there is no motion named " + name);
        return motions.at(name);
    }
};

/// The drawing with nothing but one look of one piece; without a piece, with all that belongs to none.
Drawing isolate(const Drawing& whole, const std::string& pieceId, const std::string& look) {
    Drawing drawing(whole);
    for (const Piece& piece : piecesOf(drawing.root())) {
        // Set to "inline" and not just left alone, so that a look which starts out hidden can
        // still be baked.
        setAttribute(piece.element, "display", piece.id == pieceId ? "inline" : "none");
        if (piece.id != pieceId) continue;
        for (const auto other : piece.looks())
            setAttribute(other, "display", look == other.attribute("id").value() ? "inline" : "none");
        // Climbs from the piece to the root and hides everything beside the path, which leaves
        // only the piece's own branch. Clip paths stay, as the piece may refer to them.
        for (auto kept = piece.element; kept != drawing.root(); kept = kept.parent()) {
            for (const auto sibling : kept.parent().children()) {
                if (sibling != kept && std::string_view{sibling.name()} != "clipPath")
                    setAttribute(sibling, "display", "none");
            }
        }
    }
    return drawing;
}

// Looks at the element's own display attribute only; without one it counts as shown.
bool isShown(pugi::xml_node element) { return std::string_view{element.attribute("display").value()} != "none"; }

// Gathers the skeleton, region names and pictures skin by skin, then writes them all at once. It
// keeps a reference to the rig, which must outlive it.
class SkeletonWriter {
public:
    explicit SkeletonWriter(const Rig& rig) : rig_(rig) {}

    void addSkin(const std::string& skin, const Drawing& drawing) {
        const std::vector<Piece> pieces = piecesOf(drawing.root());
        if (skin == kDefaultSkin) addBonesBelow({.pivot = rig_.origin}, pieces);
        // The root is the one bone more. Bones are only made for pieces reached from the root, so
        // a data-parent with an unknown name, or a ring of them, leaves the count short. Other
        // skins are compared by count alone.
        if (file_["bones"].size() != pieces.size() + 1)
            throw Error("a data-parent names no piece, or a skin has other pieces");
        // Holds the art that belongs to no piece, and is added first so that its slot precedes
        // those of the pieces.
        addSlot(skin, drawing, {.element = drawing.root(), .id = kRoot, .pivot = rig_.origin}, {});
        for (const Piece& piece : pieces) addSlot(skin, drawing, piece, piece.looks());
    }

    // Comes after every skin, because animations need the finished bones and slots.
    void write(Workshop& workshop, const Order& order) {
        Words played = rig_.played;
        if (played.empty())
            std::ranges::transform(rig_.motions, std::back_inserter(played),
                                   [](const auto& entry) { return entry.first; });
        for (const std::string& entry : played) {
            // "wave:greet" makes the animation "wave" from the motion "greet". Without a colon,
            // front and back are the same word and name both.
            const Words names = engine::split(entry, ":");
            addAnimation(file_, names.front(), rig_.motionNamed(names.back()), rig_.scale);
        }

        const Page page = pack(pictures_);
        const std::string pageFile = order.sibling(".png");
        // The atlas names the page without its folder. If there is no slash, rfind gives npos, and
        // adding 1 wraps to 0, which keeps the whole name.
        std::string atlas =
            pageFile.substr(pageFile.rfind('/') + 1) + "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
        for (std::size_t i = 0; i < regions_.size(); ++i) {
            const engine::Bounds& place = page.places[i];
            atlas += regions_[i] + "\n  rotate: false\n  xy: " + toText(place.xMin) + ", " + toText(place.yMin) +
                     "\n  size: " + toText(place.width()) + ", " + toText(place.height()) + "\n";
        }
        workshop.write(order.output, file_.dump());
        workshop.write(order.sibling(".atlas"), atlas);
        workshop.write(pageFile, page.bitmap.encodePng());
    }

private:
    /// The file's y points up.
    Json offset(Vec2 point, Vec2 from) const {
        return {{"x", rounded((point.x - from.x) * rig_.scale)}, {"y", rounded((from.y - point.y) * rig_.scale)}};
    }

    // Each bone is added before those that hang on it, with its position relative to its parent.
    // An empty parent id stands for the root.
    void addBonesBelow(const Piece& parent, const std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces) {
            if (piece.parent != parent.id) continue;
            // Without this check, a piece with neither id nor parent would count as its own child,
            // and the recursion would not end.
            if (piece.id.empty()) throw Error("a piece needs an id");
            Json& bone = file_["bones"].emplace_back(offset(piece.pivot, parent.pivot));
            bone.update({{"name", piece.id}, {"parent", parent.id.empty() ? kRoot : parent.id}});
            addBonesBelow(piece, pieces);
        }
    }

    // A piece without looks is baked whole under its own id; otherwise each look becomes an
    // attachment of the one slot.
    void addSlot(const std::string& skin, const Drawing& drawing, const Piece& piece,
                 std::vector<pugi::xml_node> looks) {
        const bool single = looks.empty();
        if (single) looks.push_back(piece.element);
        Json slot{{"name", piece.id}, {"bone", piece.id}};
        if (const auto blend = piece.element.attribute("data-blend")) slot["blend"] = blend.value();
        bool hasPicture = false;
        for (const auto look : looks) {
            const std::string name = single ? piece.id : look.attribute("id").value();
            auto cutting = trimmed(isolate(drawing, piece.id, name).render(rig_.density));
            // A look with nothing visible gets no attachment and no place on the page.
            if (!cutting) continue;
            hasPicture = true;
            // If several looks are shown, the last one becomes the slot's starting attachment.
            if (isShown(piece.element) && isShown(look)) slot["attachment"] = name;
            const engine::Size pixels{std::round(drawing.size().width * rig_.density),
                                      std::round(drawing.size().height * rig_.density)};
            // Takes the trimmed area from pixels back to drawing units. At a density of 2, a
            // drawing of 200 by 100 whose view box has the same size is 400 by 200 pixels, so
            // pixels 10 to 50 become 5 to 25.
            const engine::Bounds area =
                engine::Affine::mapping({0, 0, pixels.width, pixels.height}, drawing.viewBox()) * cutting->area;
            Json& attachment = file_["skins"][skin][piece.id][name] = offset(area.centre(), piece.pivot);
            // The skin in the path keeps looks of the same name in different skins apart.
            attachment.update({{"path", regions_.emplace_back(skin + "/" + name)},
                               {"width", rounded(area.width() * rig_.scale)},
                               {"height", rounded(area.height() * rig_.scale)}});
            pictures_.push_back(std::move(cutting->bitmap));
        }
        // Other skins add attachments under the same piece id but no second slot.
        if (hasPicture && skin == kDefaultSkin) file_["slots"].push_back(std::move(slot));
    }

    const Rig& rig_;
    Json file_{{"bones", Json::array({{{"name", kRoot}}})}};
    // Entry i names picture i, and the atlas relies on that, so both lists must grow together.
    Words regions_;
    std::vector<engine::Bitmap> pictures_;
};

}  // namespace

void bakeSkeleton(Workshop& workshop, const Order& order) {
    Rig rig;
    rig.read(workshop, order.source, order.parameters);
    // Any other skin in front would be checked against a skeleton that has only its root bone.
    if (rig.art.empty() || rig.art.front().skin != kDefaultSkin) throw Error("a rig begins with its art");
    SkeletonWriter writer(rig);
    for (const auto& [skin, source, parameters] : rig.art) {
        within(source, [&] { writer.addSkin(skin, Drawing(workshop, source, parameters)); });
    }
    writer.write(workshop, order);
}

}  // namespace bake
