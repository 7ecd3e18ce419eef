/*
 * Walks the asset folder and turns each source into jobs, without running any of them. A table
 * gives a job for each row, a speech file one for each language, and other files one that is
 * chosen by their ending. A row can name a generator, which then works from the table itself, or a
 * source file. The paths are sorted first, so the same assets give the same plan.
 */
#include "bake/plan.h"

#include "platform/base/strings.h"

namespace bake {
namespace {

struct SourceKind {
    std::string ending;
    std::string outputEnding;
    Recipe recipe;
};

/// The first that fits counts; anything else is copied.
const std::vector<SourceKind> kSourceKinds{{".jpg.svg", ".jpg", bakePicture}, {".svg", ".png", bakePicture},
                                           {".rig", ".json", bakeSkeleton},   {".abc", ".mp3", bakeTune},
                                           {".xml", ".xml", bakeXml},         {"", "", bakeCopy}};

/// What a table's row may name in place of a source.
const std::map<std::string, Recipe> kGenerators{
    {"notes", bakeNotes}, {"sox", bakeSynthesised}, {"recording", bakeRecording}, {"shape", bakeShape}};

// The last kind has an empty ending, which fits every name, so the search always finds one. That
// entry must stay last, and ".jpg.svg" must stay ahead of ".svg".
const SourceKind& kindOf(const std::string& source) {
    return *std::ranges::find_if(kSourceKinds, [&](const SourceKind& kind) { return source.ends_with(kind.ending); });
}

Job jobOfRow(const std::string& table, const std::string& origin, const std::string& row) {
    Words words = wordsOf(row);
    // The key=value words are taken out first, so the counts below are of plain words only.
    Parameters parameters = takeParameters(words);
    if (words.size() < 2) throw Error("a row is: output, source, parameters");
    const bool generated = kGenerators.contains(words[1]);
    if (!generated && words.size() > 2) throw Error("not a key=value parameter: " + words[2]);
    const std::string source = generated ? table : resolve(table, words[1]);
    // Only generators can have arguments here, as a row with a source file was refused above if it
    // had more than two plain words.
    Order order{resolve(table, words[0]), source, {words.begin() + 2, words.end()}, std::move(parameters)};
    return {origin, generated ? kGenerators.at(words[1]) : kindOf(source).recipe, std::move(order)};
}

void planSource(const Folders& folders, const std::string& source, std::vector<Job>& jobs) {
    if (source.ends_with(".table")) {
        for (const Row& row : rowsOf(Workshop{folders}.read(source))) {
            const std::string origin = source + ":" + std::to_string(row.number);
            jobs.push_back(within(origin, [&] { return jobOfRow(source, origin, row.text); }));
        }
    } else if (source.ends_with(".speech")) {
        // "talk.speech" gives "talk.speech.en", "talk.speech.es" and so on, with the language as
        // the only argument.
        for (const std::string& language : kLanguages)
            jobs.push_back({source, bakeSpeech, {source + "." + language, source, {language}}});
    } else if (!source.ends_with(".md")) {
        const SourceKind& kind = kindOf(source);
        // "hill.jpg.svg" loses its whole ending and becomes "hill.jpg", while "hill.svg" becomes
        // "hill.png".
        jobs.push_back(
            {source, kind.recipe, {source.substr(0, source.size() - kind.ending.size()) + kind.outputEnding, source}});
    }
}

}  // namespace

// The origin is left out, so rows in different places that ask for the same thing share a key.
std::string Job::key() const {
    std::string key = order.output + " < " + order.source;
    for (const std::string& argument : order.arguments) key += ' ' + argument;
    for (const auto& [name, value] : order.parameters) key += ' ' + name + '=' + value;
    return key;
}

std::vector<Job> planJobs(const Folders& folders) {
    Words sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders.assets)) {
        const std::string source = entry.path().lexically_relative(folders.assets);
        // The slash in front lets the tests below also match a name at the top, such as "_parts".
        const std::string rooted = '/' + source;
        if (entry.is_regular_file() && !engine::contains(rooted, "/_") && !engine::contains(rooted, "/."))
            sources.push_back(source);
    }
    std::ranges::sort(sources);
    std::vector<Job> jobs;
    for (const std::string& source : sources) planSource(folders, source, jobs);
    // Speech takes longest, so it must not be left for last.
    std::ranges::stable_partition(jobs, [](const Job& job) { return job.recipe == bakeSpeech; });
    return jobs;
}

}  // namespace bake
