// The remote control's transport: short text messages, and files made of them, exchanged with one peer.
#pragma once

#include "core/namespace.h"
#include "platform/base/owner.h"
#include "platform/net/socket.h"
#include "platform/storage/path.h"

namespace lumka::linenet {

constexpr Millis kDefaultTimeout = 2s;

/// Whether something could be started; if not, why.
struct Started {
    std::optional<std::string> error;
    explicit operator bool() const { return !error; }

    /// Runs `open`, which may throw a socket's error.
    static Started by(const Callback& open);
};

struct HostAndPort {
    std::string host;
    /// Nothing when what is written there is no number.
    std::optional<int> port;
};

HostAndPort getAddrPortFromURL(std::string_view url);
/// Whether a TCP connection opens within `timeout`; it is closed again at once. This call may hold the frame.
Started tryConnectTCPServer(const NetAddress& server, Millis timeout = kDefaultTimeout);

struct FileRecord {
    std::string name;
    std::string data;
    /// As a message's record holds its command.
    std::string cmd = "file";
};

/// While it runs it polls once a frame, and handles a bounded number of messages each time.
class Endpoint : public Owner {
public:
    Callback onAccept;
    Callback onClose;
    std::function<void(const std::string&)> onMsg;
    std::function<void(const FileRecord&)> onFile;

    /// A line break in it becomes a blank, so that it stays one message. False when it can neither go nor wait to:
    /// there is no peer, or too much waits already.
    bool sendMsg(std::string text);
    /// False when it cannot be read.
    bool sendFile(const Path& file);
    virtual std::optional<NetAddress> getpeername() const = 0;

    /// Leaves the messages that are waiting for the next frame: for a callback that has taken long.
    void yieldFrame() { pMessagesLeft = 0; }

protected:
    void startPolling();
    void stopPolling() { pPolling.cancel(); }
    /// Whether this frame has room for one more message.
    bool mayHandleMessage() { return pPolling.active() && pMessagesLeft-- > 0; }
    /// To the file receiver, or else to `onMsg`.
    void deliver(const std::string& message);
    static void notify(const Callback& callback);

private:
    virtual void poll() = 0;
    virtual bool transmit(std::string message) = 0;
    bool dealMsgRecvFile(std::string_view message);

    Handle pPolling;
    int pMessagesLeft = 0;
    std::optional<FileRecord> pFileReceived;
};

class Server : public Endpoint {
public:
    /// Ends it first if it is running.
    virtual Started startServer(int port, bool reuse) = 0;
    /// Without `onClose`.
    virtual void endServer() = 0;
    int port() const { return sock ? sock->localPort() : 0; }

protected:
    Started listen(Socket::Protocol protocol, int port, bool reuse);

    std::optional<Socket> sock;
};

class Client : public Endpoint {
public:
    /// Closes it first if it is open. This call may hold the frame for up to `timeout`.
    virtual Started connect(const NetAddress& server, Millis timeout = kDefaultTimeout) = 0;
    /// Calls `onClose` if it was open.
    virtual void close() = 0;

protected:
    /// From the start of `close` to the next connection, so that a close that `onClose` asks for does nothing.
    bool closing = false;
};

/// Over TCP a message is a line. A server takes one connection at a time.
Ref<Server> createTCPServer(Owner& owner);
Ref<Client> createTCPClient(Owner& owner);
/// Over UDP a message is a datagram, and "cmd=hello" and "cmd=bye" open and end the link.
/// A server answers whoever spoke last.
Ref<Server> createUDPServer(Owner& owner);
Ref<Client> createUDPClient(Owner& owner);

}  // namespace lumka::linenet
