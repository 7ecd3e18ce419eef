/*
 * Speaks the texts of a table in one language and masters each as a sound file. linesIn() picks
 * the texts and assigns every line a scratch file, a synthesiser fills those files, and
 * bakeSpeech() sends them through master(). English goes through festival in a single run, the
 * other languages through espeak-ng line by line.
 */
#include "bake/mastering.h"
#include "bake/recipes.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

/// The voice must stand out from the music and the effects.
constexpr float kSpeechGain = 1.25f;

struct SpokenLine {
    std::string file;
    std::string text;
    /// The synthesiser's raw recording of it.
    std::string take;
};

std::vector<SpokenLine> linesIn(Workshop& workshop, const std::string& table, const std::string& language) {
    // Cell 0 holds the file name, so the language at index 2 has its text in cell 3.
    const auto column = static_cast<std::size_t>(std::ranges::find(kLanguages, language) - kLanguages.begin()) + 1;
    std::vector<SpokenLine> lines;
    for (const Row& row : rowsOf(workshop.read(table))) {
        const Words cells = engine::split(row.text, "|");
        if (cells.size() != kLanguages.size() + 1)
            throw Error("line " + std::to_string(row.number) + " needs a file name and eight texts");
        const auto cell = [&](std::size_t index) { return std::string{engine::trim(cells[index])}; };
        // "=" repeats the text of the language to its left. Only one step is taken, so that cell
        // must hold the text itself. The row number keeps the takes of a table apart.
        lines.push_back({cell(0), cell(cell(column) == "=" ? column - 1 : column),
                         workshop.scratch(std::to_string(row.number) + ".wav")});
    }
    return lines;
}

/// All in one run: starting this synthesiser takes ten times as long as a line does.
void speakEnglish(Workshop& workshop, const std::vector<SpokenLine>& lines) {
    std::string script = "(voice_cmu_us_slt_arctic_hts)\n";
    for (const SpokenLine& line : lines) {
        // The text becomes a Scheme string, which a double quote would end and a backslash would
        // alter, so both are dropped.
        const std::string quoted = engine::replaceAll(engine::replaceAll(line.text, "\\", ""), "\"", "");
        script += "(utt.save.wave (utt.synth (Utterance Text \"" + quoted + "\")) \"" + line.take + "\" 'riff)\n";
    }
    workshop.run({"festival", "--batch", workshop.writeScratch("lines.scm", script)});
}

void speak(Workshop& workshop, const SpokenLine& line, const std::string& language) {
    const std::string voice = language == "la" ? "es-419" : language == "pt" ? "pt-br" : language;
    // "--" ends the options, so a text that starts with a dash is still spoken.
    workshop.run(
        {"espeak-ng", "-v", voice + "+f3", "-s", "140", "-p", "50", "-b", "1", "-w", line.take, "--", line.text});
}

}  // namespace

void bakeSpeech(Workshop& workshop, const Order& order) {
    const std::string& language = order.arguments.front();
    const std::vector<SpokenLine> lines = linesIn(workshop, order.source, language);
    const bool english = language == "en";
    // Has to come before the loop, which expects the English takes to exist.
    if (english) speakEnglish(workshop, lines);
    for (const SpokenLine& line : lines) {
        if (!english) speak(workshop, line, language);
        // The English voice talks at an adult's pace.
        const Words effects = english ? Words{"gain", "-3", "tempo", "-s", "0.9"} : Words{"gain", "-3"};
        // The output lies beside the table: "a/lines.txt" with en and "hi.ogg" gives
        // "a/en/hi.ogg".
        master(workshop, line.take, resolve(order.source, language + "/" + line.file),
               {.gain = kSpeechGain, .effects = effects});
    }
}

}  // namespace bake
