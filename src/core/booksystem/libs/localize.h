// Texts in the current language: by key from the string table, or from an element's own translations.
#pragma once

#include <map>

#include "core/libs/xmlnode.h"
#include "platform/storage/path.h"

namespace lumka {

class Localize {
public:
    explicit Localize(std::string language) : pCurrentLanguage(std::move(language)) {}

    /// Loads the string table; without one, every key stands for itself.
    void init();
    void setLanguage(std::string code) { pCurrentLanguage = std::move(code); }
    /// What the lookups fall back on; `init` also takes it for the language of a table that names none.
    void setDefaultLanguage(std::string code) { pDefaultLanguage = std::move(code); }
    /// Where `init` reads the table.
    void setPath(Directory directory, std::string file) {
        pFilePath = directory;
        pFileName = std::move(file);
    }

    /// In `language` or else the current one; failing that in the default language, English; failing that the key.
    std::string t(const std::string& key, const std::optional<std::string>& language = {}) const;
    /// Nothing when the element has no `translation` child. A single one serves every language.
    std::optional<std::string> getTranslationFromXML(const Xml& node,
                                                     const std::optional<std::string>& language = {}) const;

    std::string pCurrentLanguage;

private:
    std::string pDefaultLanguage = "en";
    Directory pFilePath = Directory::Resource;
    std::string pFileName = "resource/strings.lan";
    /// Key, then language.
    std::map<std::string, std::map<std::string, std::string>> pStrings;
};

inline Localize* _ = nullptr;

}  // namespace lumka
