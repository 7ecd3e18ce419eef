/*
 * Bakes XML and files that are taken over as they are. XML is put together as plain text: comments
 * are dropped, parameters filled in, and included files expanded in turn and pasted in place. The
 * result is parsed only to prove it well formed; what gets written is the text itself.
 */
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "bake/recipes.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

// The outermost source has depth 0, so sixteen levels of includes pass and the next one throws.
constexpr int kDeepestIncludes = 16;

/// Replaces each stretch from `opening` to `closing` by what `replace` makes of its inside.
template <class Replace>
std::string rewrite(const std::string& text, const std::string& opening, const std::string& closing, Replace replace) {
    // The first piece lies before any opening, and each later one starts just after one:
    // "a<!--b-->c" gives "a" and "b-->c", which become "ac".
    const Words pieces = engine::split(text, opening);
    std::string result = pieces.front();
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        const std::size_t end = piece->find(closing);
        if (end == piece->npos) throw Error(opening + " is not closed");
        result += replace(piece->substr(0, end)) + piece->substr(end + closing.size());
    }
    return result;
}

std::string expandXml(Workshop& workshop, const std::string& source, const Parameters& given, int depth) {
    if (depth > kDeepestIncludes) throw Error("files include one another without end");
    // The app's reader knows no comments: it would take them for text.
    const std::string bare =
        rewrite(workshop.read(source), "<!--", "-->", [](const std::string&) { return std::string{}; });
    // Comments are gone by now, so an include inside one is not followed. An included file gets
    // only the parameters on its own tag; to hand one on, the tag says n="${n}", which is filled
    // in before the tag is read.
    return rewrite(fillIn(bare, given), "<include ", "/>", [&](const std::string& attributes) {
        Words words = wordsOf(attributes);
        Parameters parameters = takeParameters(words);
        const std::string target = resolve(source, parameters["href"]);
        std::string text;
        // A target that ends in a slash stands for the files listed in that folder, joined in the
        // order of the list.
        for (const std::string& file : target.ends_with('/') ? workshop.list(target) : Words{target}) {
            text += within(file, [&] { return expandXml(workshop, file, parameters, depth + 1); });
        }
        return text;
    });
}

}  // namespace

void bakeXml(Workshop& workshop, const Order& order) {
    const std::string text = expandXml(workshop, order.source, order.parameters, 0);
    if (const auto parsed = pugi::xml_document{}.load_string(text.c_str()); !parsed) {
        constexpr std::size_t kQuoted = 60;
        const auto at = std::min(static_cast<std::size_t>(parsed.offset), text.size());
        // Quotes up to 60 characters on either side of the fault. The inner `min` keeps the
        // unsigned start from wrapping below zero: at offset 10 it is 0.
        throw Error(parsed.description() + (" near: " + text.substr(at - std::min(at, kQuoted), 2 * kQuoted)));
    }
    workshop.write(order.output, text);
}

void bakeCopy(Workshop& workshop, const Order& order) {
    // Parsed only because malformed JSON throws here, before anything is written.
    if (order.output.ends_with(".json")) [[maybe_unused]]
        const auto checked = nlohmann::json::parse(workshop.read(order.source));
    order.output == order.source ? workshop.copy(order.source)
                                 : workshop.write(order.output, workshop.read(order.source));
}

}  // namespace bake
