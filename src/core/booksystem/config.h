// The edition's flags, the language, and the child's three switches, which "options.cfg" keeps between runs.
#pragma once

#include "core/edition.h"
#include "platform/storage/keptfile.h"

namespace lumka {

class Config {
public:
    explicit Config(const Edition& edition);

    /// Chooses the language from the device, then lets the options file override it.
    void init();
    /// A save that fails is printed once, and the values stay in memory for the run.
    void save();

    const bool pIsFree;
    const std::vector<std::string> pAvailableLanguages;
    const std::string pPlatform;
    const bool pDebugMode;
    const bool pEditingMode;
    const bool pAnalyticsEnabled;
    const bool pDisableAds;
    const bool pBackButtonExits;
    const EditionSettings pSettings;
    /// There was no readable options file at start-up.
    bool pIsFirst = false;

    bool isOem() const { return pPlatform == "OEM"; }
    /// The edition that shows no coins.
    bool isFreeOem() const { return isOem() && pIsFree; }
    bool offersLanguageChoice() const { return pAvailableLanguages.size() >= 2; }
    const std::vector<std::string>& getAvailableLanguages() const { return pAvailableLanguages; }

    const std::string& getLanguage() const { return pLanguage; }
    /// Nothing until they are set; the options file does not keep them.
    const std::optional<std::string>& getTextLanguage() const { return pTextLanguage; }
    const std::optional<std::string>& getVoiceLanguage() const { return pVoiceLanguage; }
    bool getMusicOn() const { return pMusicOn; }
    bool getVoiceOn() const { return pVoiceOn; }
    bool getTextOn() const { return pTextOn; }

    void setLanguage(const std::string& code) { change(pLanguage, code); }
    void setTextLanguage(const std::string& code) { change(pTextLanguage, std::optional{code}); }
    void setVoiceLanguage(const std::string& code) { change(pVoiceLanguage, std::optional{code}); }
    /// The language, the text language and the voice language at once.
    void forceLanguage(const std::string& code);
    void setMusicOn(bool on) { change(pMusicOn, on); }
    void setVoiceOn(bool on) { change(pVoiceOn, on); }
    void setTextOn(bool on) { change(pTextOn, on); }
    /// In the documents directory. Nothing is saved until the next change.
    void setFileName(std::string name) {
        pFileName = std::move(name);
        file_ = KeptFile{{pFileName, Directory::Documents}};
    }

private:
    template <class T>
    void change(T& field, const T& value) {
        field = value;
        save();
    }
    std::string languageOfDevice() const;
    /// Says that reading drops what the file holds, which is then kept aside before the next save.
    void leaveOut(const std::string& what);

    std::string pLanguage;
    std::optional<std::string> pTextLanguage;
    std::optional<std::string> pVoiceLanguage;
    std::string pFileName = "options.cfg";
    bool pMusicOn = true;
    bool pVoiceOn = true;
    bool pTextOn = true;
    /// The elements of the options file that this version does not know, written back as they were read, so
    /// that a later version's file is not cut down.
    std::string unknownOptions_;
    /// Whether reading the file has left anything out.
    bool leftOut_ = false;
    KeptFile file_;
};

inline Config* gConfig = nullptr;

}  // namespace lumka
