/*
 * Expands the icon and part elements of a drawing into ordinary groups, then turns colour ramps
 * and rims into SVG gradients and filters. load() fills in a source, parses it and expands it from
 * the leaves up; a part calls load() again for its own file, one level deeper. Once the whole tree
 * stands, expandEffects() walks it and collects the definitions at its top. One Expander serves
 * the whole drawing, because its counter keeps the generated ids apart.
 */
#include "bake/svgexpander.h"

#include <nlohmann/json.hpp>
#include <set>

#include "bake/drawing.h"
#include "bake/pieces.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

using engine::replaceAll;
using engine::split;
using engine::toText;

const std::string kIconSet = "npm:@iconify-json/fluent-emoji-flat/icons.json";
constexpr float kIconBox = 32;
// The drawing itself has depth 0, so parts may nest 16 deep. This limit is what ends a part that
// includes itself.
constexpr int kDeepestParts = 16;

std::string iconBody(Workshop& workshop, const std::string& name) {
    // read() below runs only once in the life of the program, as its result is static. Locating
    // the file on each call notes it as an input of every workshop that uses an icon.
    workshop.locate(kIconSet);
    static const nlohmann::json icons = nlohmann::json::parse(workshop.read(kIconSet)).at("icons");
    if (!icons.contains(name)) throw Error("there is no icon named " + name);
    return icons.at(name).at("body");
}

// Gives a copy of the list, since callers move, replace and remove nodes while they go through it.
std::vector<pugi::xml_node> childrenOf(pugi::xml_node element) { return {element.begin(), element.end()}; }

Parameters attributesOf(pugi::xml_node element) {
    Parameters attributes;
    for (const auto attribute : element.attributes()) attributes[attribute.name()] = attribute.value();
    return attributes;
}

void appendMarkup(pugi::xml_node parent, const std::string& markup) {
    if (const auto parsed = parent.append_buffer(markup.data(), markup.size()); !parsed)
        throw Error(parsed.description());
}

class Expander {
public:
    explicit Expander(Workshop& workshop) : workshop_(workshop) {}

    void load(const std::string& source, const Parameters& parameters, pugi::xml_document& document, int depth) {
        if (depth > kDeepestParts) throw Error("parts include one another without end");
        // Filling in comes before parsing, so a parameter can supply any piece of markup. The ids
        // come last, so that those brought in by a parameter are renamed too.
        const std::string text = withPrivateIds(fillIn(workshop_.read(source), parameters));
        if (const auto parsed = document.load_string(text.c_str()); !parsed) {
            const auto line =
                std::count(text.begin(), text.begin() + std::min(parsed.offset, std::ssize(text)), '\n') + 1;
            throw Error("line " + std::to_string(line) + ": " + parsed.description());
        }
        expand(document.document_element(), source, depth);
    }

    /// After everything else, so that a recoloured part also recolours its gradients.
    void expandEffects(pugi::xml_node element, pugi::xml_node definitions) {
        // Children come first, as the element itself may move into a wrapper below. The
        // definitions are already a child of the root, but the copied list keeps gradients and
        // filters added during the walk out of it.
        for (const auto child : childrenOf(element)) expandEffects(child, definitions);
        // A fill of "#fff..#000" runs from white at the top to black at the bottom; a fill without
        // ".." is one piece and stays.
        if (const Words stops = split(element.attribute("fill").value(), ".."); stops.size() > 1) {
            setAttribute(element, "fill", define(definitions, "linearGradient", R"(x2="0" y2="1")", gradient(stops)));
        }
        if (const auto rim = element.attribute("rim")) {
            // The wrapper takes the element's place among its siblings, which keeps the drawing
            // order. With the filter on the wrapper, the element's own transform does not scale
            // the rim.
            auto wrapper = element.parent().insert_child_before("g", element);
            wrapper.append_move(element);
            // The filter reaches 40% of the shape's box beyond each side; a wider rim is cut off
            // there.
            const std::string region =
                R"(x="-40%" y="-40%" width="180%" height="180%" color-interpolation-filters="sRGB")";
            setAttribute(wrapper, "filter", define(definitions, "filter", region, rimFilter(wordsOf(rim.value()))));
        }
    }

private:
    std::string newId() { return "_" + std::to_string(++ids_); }

    /// Renames the ids that are referred to, so that two copies of a part do not share their clips and gradients.
    std::string withPrivateIds(std::string text) {
        std::set<std::string> referred;
        for (const char* opening : {"url(#", "href=\"#"}) {
            const Words pieces = split(text, opening);
            // Piece 0 is the text before the first reference, so the ids start at piece 1 and run
            // up to the closing bracket or quote.
            for (std::size_t i = 1; i < pieces.size(); ++i)
                referred.insert(pieces[i].substr(0, pieces[i].find_first_of(")\"")));
        }
        // An id that nothing refers to keeps its name, so that hide, show, turn and the "#id" of
        // an href can still address it.
        const std::string suffix = newId();
        for (const std::string& id : referred) {
            // The closing character belongs to the search, so renaming a leaves ab alone: with the
            // suffix _3, "url(#a)" becomes "url(#a_3)" and "url(#ab)" stays.
            text = replaceAll(text, "url(#" + id + ")", "url(#" + id + suffix + ")");
            for (const std::string before : {"href=\"#", " id=\""})
                text = replaceAll(text, before + id + '"', before + id + suffix + '"');
        }
        return text;
    }

    void expand(pugi::xml_node element, const std::string& source, int depth) {
        // What is nested in a part belongs to this file, so it is expanded here, against this
        // source, before expandPart() plugs it into another drawing.
        for (const auto child : childrenOf(element)) expand(child, source, depth);
        const std::string_view name = element.name();
        if (name == "icon") expandIcon(element);
        if (name == "part") expandPart(element, source, depth);
    }

    void expandIcon(pugi::xml_node element) {
        appendMarkup(element, withPrivateIds(iconBody(workshop_, element.attribute("name").value())));
        recolour(element, wordsOf(element.attribute("recolor").value()));
        // Moves the middle of the icon to the origin, so that it turns and flips about its centre.
        // Size 64 gives a scale of 2 after a shift by -16, and the centre ends up at x,y.
        const std::string corner = toText(-kIconBox / 2);
        becomeGroup(element, numberOf(element.attribute("size").value()) / kIconBox,
                    " translate(" + corner + "," + corner + ")");
    }

    void expandPart(pugi::xml_node element, const std::string& from, int depth) {
        const Words reference = split(element.attribute("href").value(), "#");
        const std::string source = resolve(from, reference.front());
        // This document ends with the function, so whatever is needed from it has to be copied
        // into the element.
        pugi::xml_document part;
        within(source, [&] {
            // Every attribute of the element doubles as a parameter: mood="sad" fills in ${mood}
            // in the part's file.
            load(source, attributesOf(element), part, depth + 1);
            const auto root = part.document_element();
            // The hidden element stays, only empty, so the steps below can still find it by its
            // id.
            for (const std::string& id : wordsOf(element.attribute("hide").value()))
                elementById(root, id).remove_children();
            // The order matters: recolouring first leaves the colours of the given elements alone,
            // and posing last lets show and turn reach them.
            recolour(root, wordsOf(element.attribute("recolor").value()));
            for (const auto given : childrenOf(element)) plugIn(given, root);
            poseDrawing(root, wordsOf(element.attribute("show").value()), wordsOf(element.attribute("turn").value()));

            // The given elements were copied into the part; left here, they would be drawn twice.
            element.remove_children();
            // Takes one element out of the drawing. Dropping "display" shows it even if its own
            // file hides it.
            if (reference.size() > 1)
                element.append_copy(elementById(root, reference.back())).remove_attribute("display");
            // Without an id the children are copied but not the root, so its size and view box
            // stay behind. With an id the top-level defs still come along, for the gradients and
            // clips that the element uses.
            for (const auto child : root.children()) {
                if (reference.size() == 1 || std::string_view{child.name()} == "defs") element.append_copy(child);
            }
        });
        becomeGroup(element, element.attribute("scale").as_float(1), "");
    }

    /// An element given to a part replaces the one with its id, or else goes to the part's <slot/> or its end.
    static void plugIn(pugi::xml_node given, pugi::xml_node root) {
        const std::string_view id = given.attribute("id").value();
        const auto namesake =
            root.find_node([&](pugi::xml_node node) { return !id.empty() && id == node.attribute("id").value(); });
        // A namesake goes before a slot. The newcomer is put in front of it, which keeps its place
        // in the drawing order; a slot stays, so several elements line up before it as given.
        const auto place = namesake ? namesake : root.select_node(".//slot").node();
        place ? place.parent().insert_copy_before(given, place) : root.append_copy(given);
        // Without a namesake both handles are null, and pugixml then does nothing.
        namesake.parent().remove_child(namesake);
    }

    /// Each swap is "#old:#new".
    static void recolour(pugi::xml_node element, const Words& swaps) {
        for (auto attribute : element.attributes()) {
            // Compares whole attribute values, whatever the attribute; a longer value that merely
            // contains the colour stays. Each value is swapped at most once, so "#a:#b" and
            // "#b:#a" together exchange two colours.
            const auto swap = std::ranges::find_if(
                swaps, [&](const std::string& pair) { return split(pair, ":").front() == attribute.value(); });
            if (swap != swaps.end()) attribute.set_value(split(*swap, ":").back().c_str());
        }
        for (const auto child : element.children()) recolour(child, swaps);
    }

    static void becomeGroup(pugi::xml_node element, float scale, const std::string& innermost) {
        // Going through a number makes a malformed value throw here instead of ending up in the
        // transform. An absent attribute counts as 0.
        const auto number = [&](const char* name) { return toText(numberOf(element.attribute(name).as_string("0"))); };
        const std::string transform = "translate(" + number("x") + "," + number("y") + ") rotate(" + number("rotate") +
                                      ") scale(" + toText(element.attribute("flip").as_bool() ? -scale : scale) + "," +
                                      toText(scale) + ")";
        // SVG applies the rightmost step first: the innermost shift, then scale, rotation and
        // position. The element's own transform stands in front and so acts last.
        setAttribute(element, "transform", element.attribute("transform").value() + (' ' + transform) + innermost);
        // Must follow the reading above. A "color" left on the group would be inherited by its
        // children.
        for (const char* ours : {"href", "x", "y", "rotate", "color"}) element.remove_attribute(ours);
        element.set_name("g");
    }

    std::string define(pugi::xml_node definitions, const std::string& tag, const std::string& attributes,
                       const std::string& content) {
        const std::string id = newId();
        appendMarkup(definitions, "<" + tag + " id=\"" + id + "\" " + attributes + ">" + content + "</" + tag + ">");
        return "url(#" + id + ")";
    }

    static std::string gradient(const Words& colours) {
        std::string stops;
        // Spreads the stops evenly: three colours lie at 0, 0.5 and 1. There must be at least two,
        // or the division is by zero.
        for (double i = 0; const std::string& colour : colours) {
            stops += "<stop offset=\"" + toText(i++ / static_cast<double>(colours.size() - 1)) + "\" stop-color=\"" +
                     colour + "\"/>";
        }
        return stops;
    }

    /// A blur cut off at one and a half deviations grows a shape evenly, with round corners.
    static std::string rimFilter(const Words& widthAndColour) {
        // One and a half deviations outside a straight edge, a Gaussian blur has a coverage of
        // about 0.067 and falls by 0.13 per deviation. The line through that point puts the
        // half-transparent edge of the rim there.
        constexpr float kDeviations = 1.5f, kCoverageThere = 0.067f, kFallThere = 0.13f;
        // A width of 3 gives a deviation of 2, a slope of about 10.3 and an intercept of about
        // -0.19. Dividing by 1.5 makes the edge fade over one and a half units.
        const float deviation = numberOf(widthAndColour.at(0)) / kDeviations;
        const float slope = deviation / kFallThere / 1.5f;
        return fillIn(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="${deviation}"/>
            <feComponentTransfer result="grown"><feFuncA type="linear" slope="${slope}" intercept="${intercept}"/></feComponentTransfer>
            <feFlood flood-color="${colour}"/><feComposite in2="grown" operator="in"/><feComposite in="SourceGraphic"/>)",
                      {{"deviation", toText(deviation)},
                       {"slope", toText(slope)},
                       {"intercept", toText(std::min(0.f, 0.5f - slope * kCoverageThere))},
                       {"colour", widthAndColour.size() > 1 ? widthAndColour[1] : "#fff"}});
    }

    Workshop& workshop_;
    int ids_ = 0;
};

}  // namespace

void expandSvg(Workshop& workshop, const std::string& source, const Parameters& parameters,
               pugi::xml_document& result) {
    Expander expander(workshop);
    expander.load(source, parameters, result, 0);
    auto root = result.document_element();
    // Set on the outermost root only; the groups inside inherit the font.
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "font-family", "Nunito");
    setAttribute(root, "font-weight", "800");
    // Has to follow load(), which fills the document. The defs element is created before the walk
    // begins.
    expander.expandEffects(root, root.prepend_child("defs"));
}

}  // namespace bake
