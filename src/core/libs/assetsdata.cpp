/*
 * Reads a JSON table of sections, each of which maps an animal's key to a record, and answers
 * queries from it. load fills the map that getWords and getItem read. For a word list, the base
 * section gives pictures, sounds and syllables, and the language's section gives the translation
 * under the same key. getItem hands out pointers into that map, so they must not be kept across
 * another load.
 */
#include "core/libs/assetsdata.h"

#include "core/booksystem/config.h"
#include "core/libs/tabletext.h"
#include "platform/base/diagnostics.h"

namespace lumka {
namespace {

// A field that is absent keeps its default. `image` is a list of which only the first entry is
// used, and `spine` is a pair of name and scale.
AssetsData::Record readRecord(const Json& json) {
    AssetsData::Record record{.scalecorrection = json.value("scalecorrection", 1.f),
                              .flies = json.value("flies", false)};
    if (json.contains("translation")) record.translation = json["translation"].get<std::string>();
    if (json.contains("audiofile")) record.audiofile = json["audiofile"].get<std::string>();
    if (json.contains("image")) record.image = json["image"].at(0).get<std::string>();
    if (json.contains("spine")) record.spine = {json["spine"].at(0), json["spine"].at(1)};
    for (const Json& syllable : memberOf(json, "syllables")) record.syllables.push_back(syllable);
    return record;
}

}  // namespace

void AssetsData::load(const std::string& path) {
    // Cleared before the reading starts, so that nothing of the former table survives, whatever
    // comes of the new one.
    pSections.clear();
    readTable(path, [&](const Json& table) {
        for (const auto& [section, animals] : table.items()) {
            // Sections come into being with their first animal; one without animals gets no entry,
            // and getItem treats it like an unknown language.
            for (const auto& [key, animal] : animals.items()) pSections[section][key] = readRecord(animal);
        }
        print("Load Diccionary", tostring(table));
    });
}

std::vector<AssetsData::Word> AssetsData::getWords(const Filter& filter) const {
    std::vector<Word> words;
    if (!pSections.contains(kBase)) return words;
    const std::string language = filter.language.value_or(kBase);
    for (const auto& [key, base] : pSections.at(kBase)) {
        if ((filter.hasImage && !base.image) || (filter.hasSound && !base.audiofile)) continue;
        // The filters for image and sound were checked on the base record above, so only the
        // language is passed on here.
        const Record* local = getItem(key, {.language = language});
        // An animal without a translation in the chosen language is left out. In the base section
        // itself it stays, with an empty word if need be.
        if (local && (local->translation || language == kBase))
            words.push_back({.word = local->translation.value_or(""),
                             .syllables = base.syllables,
                             .image = base.image,
                             .audio = base.audiofile,
                             .spine = base.spine,
                             .flies = base.flies,
                             .scalecorrection = base.scalecorrection});
    }
    return words;
}

const AssetsData::Record* AssetsData::getItem(const std::string& key, const Filter& filter) const {
    const auto section = pSections.find(filter.language.value_or(gConfig->getLanguage()));
    if (section == pSections.end()) return nullptr;
    const auto found = section->second.find(key);
    return found == section->second.end() || (filter.hasImage && !found->second.image) ? nullptr : &found->second;
}

}  // namespace lumka
