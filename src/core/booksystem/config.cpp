/*
 * Holds the fixed flags of an edition and the options of the user, and keeps the options in an XML
 * file. init takes the device's language first and lays the file's values over it; when no options
 * can be read it writes a new file through save. Unknown elements are kept as text and written
 * back by save, while content that save could not reproduce is reported through leaveOut.
 */
#include "core/booksystem/config.h"

#include "core/libs/xmlparser.h"
#include "platform/base/diagnostics.h"
#include "platform/device/device.h"

namespace lumka {
namespace {

// The tags that save writes itself. A new option must be added here as well as in init and save;
// if it were missing here, init would keep its element as unknown and save would write it twice.
const std::vector<std::string> kKnownOptions{"language", "music", "voice", "text"};

/// The options of an options file; nothing when it cannot be read.
KeptFile::Reading<Xml> optionsIn(const std::string& text) {
    try {
        if (Xml options = xmlparser::ParseXmlText(text).child("config")) return {options};
    } catch (const xmlparser::Error&) {
    }
    return {};
}

/// The code becomes part of file names.
bool isPlainCode(const std::string& code) {
    // Keeps out slashes and dots, so "en-US" passes and "../en" does not. The characters are taken
    // as unsigned because std::isalnum is undefined for negative values.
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
      pSettings(edition.settings),
      file_({pFileName, Directory::Documents}) {}

// The order of the cases matters. The country GB gives "uk" where that is offered, whatever the
// language; after that "ca" turns into "es", and what is not offered becomes "en". So "ca" ends as
// "en" when "es" is not offered.
std::string Config::languageOfDevice() const {
    const DeviceFacts& facts = device().facts;
    const auto offered = [this](const std::string& code) { return std::ranges::count(pAvailableLanguages, code) > 0; };
    std::string language = facts.platformName == "iPhone OS" ? facts.interfaceLanguage : facts.localeLanguage;
    if (facts.localeCountry == "GB" && offered("uk")) language = "uk";
    if (language == "ca") language = "es";
    return offered(language) ? language : "en";
}

void Config::init() {
    // Set before the file is read, so it stands when the file is missing or holds no usable
    // language.
    pLanguage = languageOfDevice();
    const auto options = file_.read<Xml>(optionsIn);
    if (!options) {
        pIsFirst = true;
        return save();
    }
    // Cleared so that a second init does not collect the unknown elements twice.
    unknownOptions_.clear();
    leftOut_ = false;
    for (const Xml& element : options->children()) {
        if (std::ranges::count(kKnownOptions, element.name()) == 0) {
            unknownOptions_ += "  " + xmlparser::elementToString(element);
        } else if (element != options->child(element.name()) || !element.properties().empty() ||
                   !element.children().empty()) {
            // A repeated tag lands here because it is not the element that child() gives for its
            // name. Attributes and nested elements land here too, as save writes known options as
            // plain text.
            leaveOut(xmlparser::elementToString(element));
        }
    }
    if (!options->properties().empty()) leaveOut("the attributes of <config>");
    if (const std::string& language = options->child("language").value(); isPlainCode(language)) {
        pLanguage = language;
    } else if (!language.empty()) {
        leaveOut("the language " + language);
    }
    for (const auto& [tag, on] : {std::pair{"music", &pMusicOn}, {"voice", &pVoiceOn}, {"text", &pTextOn}}) {
        const Xml element = options->child(tag);
        // An option missing from the file keeps the value it has.
        if (!element) continue;
        *on = element.value() == "true";
        // Anything but "true" switches the option off, but only a value that is neither "true" nor
        // "false" is reported.
        if (element.value() != "true" && element.value() != "false")
            leaveOut("<" + std::string{tag} + "> " + element.value());
    }
    // Passes on whether everything read would survive the next save.
    file_.readDone(!leftOut_);
}

void Config::leaveOut(const std::string& what) {
    print(pFileName + ": " + what + " is left out");
    leftOut_ = true;
}

void Config::save() {
    const auto line = [](const std::string& tag, const std::string& text) {
        return "  <" + tag + ">" + text + "</" + tag + ">\n";
    };
    const auto flag = [&](const std::string& tag, bool on) { return line(tag, on ? "true" : "false"); };
    // Unknown elements follow the known ones, so options that this code does not understand are
    // not lost when it saves.
    file_.write("<?xml version=\"1.0\"?>\n<config>\n" + line("language", pLanguage) + flag("music", pMusicOn) +
                flag("voice", pVoiceOn) + flag("text", pTextOn) + unknownOptions_ + "</config>");
}

void Config::forceLanguage(const std::string& code) {
    setLanguage(code);
    setTextLanguage(code);
    setVoiceLanguage(code);
}

}  // namespace lumka
