// Texts in the current language: by key from the string table, or from an element's own translations.
#pragma once

#include <map>

#include "core/libs/xmlnode.h"

namespace lumka {

class Localize {
public:
    static constexpr const char* kDefaultLanguage = "en";

    explicit Localize(std::string language) : pCurrentLanguage(std::move(language)) {}

    /// Loads the string table; without one, every key stands for itself.
    void init();
    void setLanguage(std::string code) { pCurrentLanguage = std::move(code); }

    /// In `language` or else the current one; failing that in English; failing that the key.
    std::string t(const std::string& key, const std::optional<std::string>& language = {}) const;
    /// Nothing when the element has no `translation` child. A single one serves every language.
    std::optional<std::string> getTranslationFromXML(const Xml& node,
                                                     const std::optional<std::string>& language = {}) const;

    std::string pCurrentLanguage;

private:
    /// Key, then language.
    std::map<std::string, std::map<std::string, std::string>> pStrings;
};

inline Localize* _ = nullptr;

}  // namespace lumka
