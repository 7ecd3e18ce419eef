#include "core/booksystem/libs/localize.h"

#include "core/libs/xmlparser.h"

namespace lumka {
namespace {

using Translations = std::map<std::string, std::string>;

void addTranslations(const Xml& holder, Translations& texts) {
    for (const Xml& translation : holder.children("translation")) texts[translation.text("lang")] = translation.value();
}

std::optional<std::string> firstOf(const Translations& texts, std::initializer_list<std::string> languages) {
    for (const std::string& language : languages) {
        if (const auto found = texts.find(language); found != texts.end()) return found->second;
    }
    return std::nullopt;
}

}  // namespace

void Localize::init() {
    const Xml table = xmlparser::loadFile({pFileName, pFilePath}).child("strings");
    for (const Xml& entry : table.children("string")) {
        const std::string key = entry.child("original").value();
        if (key.empty() || pStrings.contains(key)) continue;
        pStrings[key][table.text("originallanguage", pDefaultLanguage)] = key;
        addTranslations(entry.child("translations"), pStrings[key]);
    }
}

std::string Localize::t(const std::string& key, const std::optional<std::string>& language) const {
    const auto found = pStrings.find(key);
    if (found == pStrings.end()) return key;
    return firstOf(found->second, {language.value_or(pCurrentLanguage), pDefaultLanguage}).value_or(key);
}

std::optional<std::string> Localize::getTranslationFromXML(const Xml& node,
                                                           const std::optional<std::string>& language) const {
    const std::vector<Xml> translations = node.children("translation");
    if (translations.empty()) return std::nullopt;
    if (translations.size() == 1) return translations.front().value();
    Translations texts;
    addTranslations(node, texts);
    return firstOf(texts, {language.value_or(pCurrentLanguage), pCurrentLanguage, pDefaultLanguage}).value_or("");
}

}  // namespace lumka
