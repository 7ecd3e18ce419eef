#include "core/booksystem/libs/remotecontrol/remoter.h"

#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"

namespace lumka {
namespace {

bool isSimulator() { return device().facts.isSimulator; }

}  // namespace

Remoter::Remoter() {
    pTextFields = own<RemoteTextFields>([this](const std::string& message) {
        if (pServer) pServer->sendMsg(message);
    });
    if (isSimulator()) pTunerFrequency = pTunerVolume = 0;
}

Remoter::~Remoter() { endService(); }

linenet::Started Remoter::startService(Socket::Protocol protocol, int port) {
    if (!isSimulator()) return {};
    if (!pServer) {
        pPort = port;
        makeServer(protocol);
    }
    const linenet::Started started = pServer->startServer(pPort, true);
    print("**** startServer at port:" + std::to_string(pPort), started ? "rst:true" : "rst:false");

    pServing.reset();
    if (started) {
        input().system.connect(pServing, [this](SystemEvent event) {
            if (event != SystemEvent::Exit) return;
            print("**** onexit_service ...");
            endService();
        });
    }
    input().system.connect(pServing, [this](SystemEvent event) {
        if (event == SystemEvent::Orientation) sendScreenInfo();
    });
    takeOver(true);
    return started;
}

void Remoter::endService() {
    if (!pServer) return;
    pServing.reset();
    pServer->endServer();
    takeOver(false);
}

void Remoter::makeServer(Socket::Protocol protocol) {
    const bool udp = protocol == Socket::Protocol::Udp;
    print(udp ? "**** starting UDP server ..." : "**** starting TCP server ...");
    pServer = udp ? linenet::createUDPServer(*this) : linenet::createTCPServer(*this);
    pServer->onMsg = [this](const std::string& message) { handle(ParseArgs(message)); };
    pServer->onAccept = [this] {
        print("**** client from " + pServer->getpeername().value_or(NetAddress{}).host);
        sendScreenInfo();
        forgetDevice();
    };
    pServer->onClose = [this] {
        print("**** client disconnected");
        forgetDevice();
    };
}

void Remoter::takeOver(bool taken) {
    input().focusReplacement = taken ? &pTouches : nullptr;
    input().accelerometer.tilted.divertTo(taken ? &pAccelerometerList : nullptr);
    input().heading.divertTo(taken ? &pHeadingList : nullptr);
    input().location.divertTo(taken ? &pLocationList : nullptr);
}

void Remoter::sendScreenInfo() {
    if (!pServer) return;
    const Size size = stage().contentSize();
    const bool left = device().facts.orientation == Orientation::LandscapeLeft;
    pServer->sendMsg("cmd=screenInfo w=" + toText(size.width) + " h=" + toText(size.height) +
                     " orientation=" + (left ? "landscapeLeft" : "landscapeRight"));
}

void Remoter::forgetDevice() {
    clearAllFakeFocus();
    pTextFields->unActivateTextField();
}

void Remoter::handle(const Command& command) {
    const std::string name = command.text("cmd");
    if (name == "accelerometer") forwardTilt(command);
    if (name == "heading") pHeadingList.emit(command.values);
    if (name == "location") pLocationList.emit(command.values);
    if (name == "userInput") pTextFields->userInput(command);
    if (name == "screenCap") sendScreenCapture();
    if (name == "showTouchPoint") pTouches.g_bShowTouchPoint = command.text("value") == "true";
    if (name == "touch") pTouches.route(command);
    if (name == "tuner") {
        pTunerFrequency = command.number("Frequency");
        pTunerVolume = command.number("Volume");
    }
}

void Remoter::forwardTilt(const Command& command) {
    // No sensor reads more, and the physics could not bear what a stray message might say.
    constexpr float kMostG = 16;
    const auto axis = [&](const char* key) { return std::clamp(command.number(key).value_or(0), -kMostG, kMostG); };
    pAccelerometerList.emit({axis("xGravity"), axis("yGravity"), axis("zGravity"), axis("xInstant"), axis("yInstant"),
                             axis("zInstant"), command.text("isShake") == "true"});
}

void Remoter::sendScreenCapture() {
    const Path file{"screen.jpg", Directory::Temporary};
    if (stage().saveScreenAsJpeg(file)) pServer->sendFile(file);
    pServer->yieldFrame();
}

}  // namespace lumka
