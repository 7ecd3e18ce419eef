// The simulator's remote control: turns a connected device's messages into the app's own events.
#pragma once

#include "core/booksystem/libs/remotecontrol/linenet.h"
#include "core/booksystem/libs/remotecontrol/remotetextfields.h"
#include "core/booksystem/libs/remotecontrol/remotetouches.h"
#include "platform/input/input.h"

namespace lumka {

/// Outside the simulator it does nothing.
class Remoter : public Owner {
public:
    static constexpr int kDefaultPort = 1974;

    Remoter();
    ~Remoter() override;

    /// The first start fixes the protocol and the port. From a start to the next end, sensor listeners that the app
    /// adds hear only the device, and touch focus goes through the service; that holds even if the server failed.
    linenet::Started startService(Socket::Protocol protocol = Socket::Protocol::Tcp, int port = kDefaultPort);
    void endService();
    int port() const { return pServer ? pServer->port() : 0; }
    /// The content area's size and the orientation, which the device is told as it connects and at every turn.
    void sendScreenInfo();
    /// Lets go of the focus that forwarded touches took.
    void clearAllFakeFocus() { pTouches.clearAllFakeFocus(); }

    RemoteTextFields& textFields() const { return *pTextFields; }

    // In the simulator the device runs the tuner and forwards what it hears, so there is nothing to start or end
    // here; a desktop has no pitch tuner of its own, and outside the simulator the tuner gives no value.
    void startTuner() {}
    void endTuner() {}
    std::optional<float> getTunerFrequency() const { return pTunerFrequency; }
    std::optional<float> getTunerVolume() const { return pTunerVolume; }

private:
    void makeServer(Socket::Protocol protocol);
    void takeOver(bool taken);
    void forgetDevice();
    void handle(const Command& command);
    void forwardTilt(const Command& command);
    void sendScreenCapture();

    Ref<linenet::Server> pServer;
    int pPort = kDefaultPort;
    Scope pServing{*this};
    RemoteTouches pTouches;
    Ref<RemoteTextFields> pTextFields;
    SensorSignal<Tilt>::Plain pAccelerometerList;
    SensorSignal<SensorValues>::Plain pHeadingList;
    SensorSignal<SensorValues>::Plain pLocationList;
    std::optional<float> pTunerFrequency;
    std::optional<float> pTunerVolume;
};

}  // namespace lumka
