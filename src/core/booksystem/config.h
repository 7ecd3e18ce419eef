// The edition's flags, the language, and the child's three switches, which "options.cfg" keeps between runs.
#pragma once

#include "core/edition.h"

namespace lumka {

class Config {
public:
    explicit Config(const Edition& edition);

    /// Chooses the language from the device, then lets the options file override it.
    void init();
    /// A save that fails is printed once, and the values stay in memory for the run.
    void save() const;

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

    const std::string& getLanguage() const { return pLanguage; }
    bool getMusicOn() const { return pMusicOn; }
    bool getVoiceOn() const { return pVoiceOn; }
    bool getTextOn() const { return pTextOn; }

    void setLanguage(const std::string& code) { change(pLanguage, code); }
    void setMusicOn(bool on) { change(pMusicOn, on); }

private:
    template <class T>
    void change(T& field, const T& value) {
        field = value;
        save();
    }
    std::string languageOfDevice() const;

    std::string pLanguage;
    bool pMusicOn = true;
    bool pVoiceOn = true;
    bool pTextOn = true;
    /// The elements of the options file that this version does not know, written back as they were read, so
    /// that a later version's file is not cut down.
    std::string unknownOptions_;
};

inline Config* gConfig = nullptr;

}  // namespace lumka
