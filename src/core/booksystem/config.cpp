#include "core/booksystem/config.h"

#include "core/libs/xmlparser.h"
#include "platform/device/device.h"
#include "platform/storage/keptfile.h"

namespace lumka {
namespace {

const std::vector<std::string> kKnownOptions{"language", "music", "voice", "text"};

/// The options of an options file; nothing when it cannot be read.
Xml optionsIn(const std::string& text) {
    try {
        return xmlparser::ParseXmlText(text).child("config");
    } catch (const xmlparser::Error&) {
        return {};
    }
}

/// The code becomes part of file names.
bool isPlainCode(const std::string& code) {
    return !code.empty() &&
           std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

Config::Config(const Edition& edition)
    : pIsFree(edition.flags.isFree),
      pAvailableLanguages(edition.flags.availableLanguages),
      pPlatform(edition.flags.platform),
      pDebugMode(edition.flags.debugMode),
      pEditingMode(edition.flags.editingMode),
      pAnalyticsEnabled(edition.flags.analyticsEnabled),
      pDisableAds(edition.flags.disableAds),
      pBackButtonExits(edition.flags.backButtonExits),
      pSettings(edition.settings) {}

std::string Config::languageOfDevice() const {
    const DeviceFacts& facts = device().facts;
    const auto offered = [this](const std::string& code) { return std::ranges::count(pAvailableLanguages, code) > 0; };
    std::string language = facts.platformName == "iPhone OS" ? facts.interfaceLanguage : facts.localeLanguage;
    if (facts.localeCountry == "GB" && offered("uk")) language = "uk";
    if (language == "ca") language = "es";
    return offered(language) ? language : "en";
}

void Config::init() {
    pLanguage = languageOfDevice();
    Xml options;
    const auto text = readKept({pFileName, Directory::Documents}, [&](const std::string& text) {
        options = optionsIn(text);
        return static_cast<bool>(options);
    });
    if (!text) {
        pIsFirst = true;
        return save();
    }
    if (const std::string& language = options.child("language").value(); isPlainCode(language)) pLanguage = language;
    for (const auto& [tag, on] : {std::pair{"music", &pMusicOn}, {"voice", &pVoiceOn}, {"text", &pTextOn}}) {
        if (const Xml element = options.child(tag)) *on = element.value() == "true";
    }
    unknownOptions_.clear();
    for (const Xml& element : options.children()) {
        if (std::ranges::count(kKnownOptions, element.name()) == 0)
            unknownOptions_ += "  " + xmlparser::elementToString(element);
    }
}

void Config::save() const {
    const auto line = [](const std::string& tag, const std::string& text) {
        return "  <" + tag + ">" + text + "</" + tag + ">\n";
    };
    const auto flag = [&](const std::string& tag, bool on) { return line(tag, on ? "true" : "false"); };
    writeKept({pFileName, Directory::Documents}, "<?xml version=\"1.0\"?>\n<config>\n" + line("language", pLanguage) +
                                                     flag("music", pMusicOn) + flag("voice", pVoiceOn) +
                                                     flag("text", pTextOn) + unknownOptions_ + "</config>");
}

void Config::forceLanguage(const std::string& code) {
    setLanguage(code);
    setTextLanguage(code);
    setVoiceLanguage(code);
}

}  // namespace lumka
