/*
 * Drives an engine frame by frame: input is posted to it and a step then lets it take effect.
 * Gestures are built from single touches, and waits from single steps, so time passes only through
 * step. An engine has to be started before any of these are used. The lists of lines and sounds
 * belong to the simulation and carry on across engines.
 */
#include "drive/simulation.h"

#include "platform/audio/audio.h"
#include "platform/base/strings.h"
#include "platform/desktop/desktophost.h"
#include "platform/input/input.h"

namespace drive {

Simulation::Simulation() {
    // The sandbox's resources come before the shipped ones, which lets an added file hide a
    // shipped one.
    host.directories = {
        {sandbox.path("resources"), shippedDataDirectory()}, sandbox.path("documents"), sandbox.path("temporary")};
    host.print = [this](const std::string& line) { printed.push_back(line); };
}

Simulation::~Simulation() = default;

void Simulation::startEngine() {
    stopEngine();
    engine_.emplace(host);
    // Connected anew for each engine, since the audio goes with the old one.
    audio().started.connect(stage(), [this](const Sound& sound, int) { played.push_back(sound.name); });
}

void Simulation::stopEngine() {
    // The hook runs while the engine is still there, and not at all when none is running.
    if (engine_) willStopEngine();
    engine_.reset();
}

void Simulation::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step();
}

void Simulation::wait(Millis time) {
    for (Millis waited{}; !hasCome(time, waited); waited += kFrameTime) step();
}

// Tests the condition before the limit, so one that already holds takes no frame, and one that
// comes about on the last frame still counts.
bool Simulation::stepUntil(const std::function<bool()>& done, Millis limit) {
    for (Millis waited{}; !done(); waited += kFrameTime) {
        if (hasCome(limit, waited)) return false;
        step();
    }
    return true;
}

void Simulation::touch(const Touch& event) {
    input().post(event);
    step();
}

void Simulation::pressKey(const std::string& name) {
    // Both phases are posted before the one step, so a key press takes a single frame.
    for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up}) input().post(KeyEvent{name, phase});
    step();
}

void Simulation::type(const std::string& text) {
    input().post(TypedText{text});
    step();
}

void Simulation::suspendAndResume() {
    for (const SystemEvent event : {SystemEvent::Suspend, SystemEvent::Resume}) input().post(event);
    step();
}

void Simulation::tap(Vec2 at) {
    press(at);
    release(at);
}

// From 0 to 100 in 4 frames the finger stops at 25, 50, 75 and 100. With 0 frames it does not
// move.
void Simulation::slide(Vec2 from, Vec2 to, int frames) {
    for (int i = 1; i <= frames; ++i) moveTo(lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

// Takes two frames more than asked for, one to press and one to release.
void Simulation::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    slide(from, to, frames);
    release(to);
}

void Simulation::lean(Vec2 direction) { input().accelerometer.setLean(direction); }

int Simulation::timesPlayed(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(played, [&](const std::string& name) { return contains(name, part); }));
}

bool Simulation::wasPrinted(std::string_view part) const {
    return std::ranges::any_of(printed, [&](const std::string& line) { return contains(line, part); });
}

void Simulation::startRendering() {
    // One context serves every engine of the process, and stays to its end: the driver does not unload cleanly.
    [[maybe_unused]] static const Window* const context = new Window("drive", {16, 16}, Window::Mode::Offscreen);
    stage().startRendering();
}

Bitmap Simulation::screenshot() {
    startRendering();
    return stage().screenshot();
}

}  // namespace drive
