// The dictionary of animals: their words, pictures and skeletons.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/namespace.h"

namespace lumka {

class AssetsData {
public:
    /// The section that holds the pictures and the skeletons; each other one is a language.
    static constexpr const char* kBase = "base";

    struct Spine {
        /// Under "books/common/animals/", without ".json".
        std::string name;
        float scale = 1;
    };
    struct Record {
        std::optional<std::string> translation;
        /// Under "books/common/animalicons/".
        std::optional<std::string> image;
        std::optional<std::string> audiofile;
        std::optional<Spine> spine;
        std::vector<std::string> syllables;
        float scalecorrection = 1;
        bool flies = false;
    };
    /// An animal's base record with its word in one language.
    struct Word {
        std::string word;
        std::vector<std::string> syllables;
        std::optional<std::string> image;
        /// The base record's `audiofile`.
        std::optional<std::string> audio;
        std::optional<Spine> spine;
        bool flies = false;
        float scalecorrection = 1;
    };
    struct Filter {
        std::optional<std::string> language;
        bool hasImage = false;
        bool hasSound = false;
    };

    /// Replaces what was loaded before.
    void load(const std::string& path = "books/common/animalsdata.json");
    /// The filter's language defaults to the base section.
    std::vector<Word> getWords(const Filter& filter) const;
    /// The filter's language defaults to the current one.
    const Record* getItem(const std::string& key, const Filter& filter) const;

private:
    std::map<std::string, std::map<std::string, Record>> pSections;
};

}  // namespace lumka
