/*
 * Bakes sounds from orders. Each entry point settles on an input for master(), which also gets the
 * output name, the gain and, except for tunes, the effects from the order. Tunes and notes share
 * perform(), which turns ABC text into MIDI and then into a wave in the scratch folder. Recordings
 * are used as installed, and synthesised sounds pass "-n" where the others pass a wave.
 */
#include "bake/mastering.h"
#include "bake/recipes.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

const std::string kSoundFonts = "system:/usr/share/sounds/sf2/";
const std::string kRecordings = "system:/usr/share/tuxpaint/stamps/";

// Without a gain parameter the default in the placeholder applies and gives 1.
float gainOf(const Order& order) { return numberOf(fillIn("${gain=1}", order.parameters)); }

/// Plays a tune in ABC notation and gives the file of the performance.
std::string perform(Workshop& workshop, const std::string& abc) {
    // The names are fixed, so a second performance in the same workshop overwrites the first.
    const std::string midi = workshop.scratch("tune.mid"), wave = workshop.scratch("tune.wav");
    const std::string remarks = workshop.run({"abc2midi", workshop.writeScratch("tune.abc", abc), "-o", midi});
    // run() throws only on a bad exit status, so trouble that abc2midi merely prints is caught
    // here; a warning is enough to stop.
    if (engine::contains(remarks, "Error") || engine::contains(remarks, "Warning")) throw Error(remarks);
    workshop.run({"fluidsynth", "-niq", "-o", "synth.default-soundfont=", "-o", "synth.dynamic-sample-loading=1", "-g",
                  "0.6", "-r", "44100", "-F", wave, workshop.locate(kSoundFonts + "FluidR3_GM.sf2"),
                  workshop.locate(kSoundFonts + "FluidR3_GS.sf2"), midi});
    return wave;
}

}  // namespace

void bakeTune(Workshop& workshop, const Order& order) {
    const std::string abc = fillIn(workshop.read(order.source), order.parameters);
    master(workshop, perform(workshop, abc), order.output, {.channels = 2, .gain = gainOf(order)});
}

void bakeNotes(Workshop& workshop, const Order& order) {
    if (order.arguments.size() < 2) throw Error("notes takes an instrument and the notes");
    // "8:25" gives bank 8 and program 25, a bare "25" gives bank 0, and "drums" picks channel 10,
    // the percussion channel of General MIDI.
    const Words instrument = engine::split(order.arguments[0], ":");
    Parameters parameters = order.parameters;
    parameters["notes"] = order.arguments[1];
    parameters["instrument"] = instrument.back() == "drums" ? "channel 10" : "program " + instrument.back();
    parameters["bank"] = instrument.size() > 1 ? instrument.front() : "0";
    const std::string abc =
        "X:1\nM:none\nL:1/8\nQ:1/4=${tempo=160}\nK:C\n%%MIDI control 0 ${bank}\n%%MIDI ${instrument}\n${notes}\n";
    master(workshop, perform(workshop, fillIn(abc, parameters)), order.output,
           {.gain = gainOf(order), .effects = {order.arguments.begin() + 2, order.arguments.end()}});
}

void bakeSynthesised(Workshop& workshop, const Order& order) {
    master(workshop, "-n", order.output, {.gain = gainOf(order), .effects = order.arguments});
}

void bakeRecording(Workshop& workshop, const Order& order) {
    if (order.arguments.empty()) throw Error("recording takes a file");
    master(workshop, workshop.locate(kRecordings + order.arguments.front()), order.output,
           {.gain = gainOf(order), .effects = {order.arguments.begin() + 1, order.arguments.end()}});
}

}  // namespace bake
