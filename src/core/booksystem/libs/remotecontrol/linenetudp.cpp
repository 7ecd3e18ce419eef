#include <deque>

#include "core/booksystem/libs/remotecontrol/linenet.h"
#include "platform/base/diagnostics.h"

namespace lumka::linenet {
namespace {

const std::string kHello = "cmd=hello";
const std::string kBye = "cmd=bye";

/// Spreads a burst over several frames: a file sent at once would overflow the peer's buffer, and nothing is resent.
class Outbox {
public:
    bool send(Socket& socket, std::string message, const NetAddress& to) {
        if (pWaiting.size() >= kMostWaiting) return false;
        pWaiting.push_back({std::move(message), to});
        flush(socket);
        return true;
    }
    void beginFrame(Socket& socket) {
        pRoom = kDatagramsPerFrame;
        flush(socket);
    }

private:
    static constexpr int kDatagramsPerFrame = 48;
    static constexpr std::size_t kMostWaiting = 20000;

    void flush(Socket& socket) {
        for (; pRoom > 0 && !pWaiting.empty(); --pRoom, pWaiting.pop_front())
            socket.sendTo(pWaiting.front().first, pWaiting.front().second);
    }

    std::deque<std::pair<std::string, NetAddress>> pWaiting;
    int pRoom = kDatagramsPerFrame;
};

class UdpServer final : public Server {
    Started startServer(int port, bool reuse) override { return listen(Socket::Protocol::Udp, port, reuse); }

    void endServer() override {
        if (!sock) return;
        pOutbox = {};
        sendMsg(kBye);
        stopPolling();
        sock.reset();
    }

    std::optional<NetAddress> getpeername() const override { return pLastSender; }

    bool transmit(std::string message) override {
        if (!sock) return false;
        if (!pLastSender) return print("**** udp:sendMsg with no lastip!"), false;
        return pOutbox.send(*sock, std::move(message), *pLastSender);
    }

    void poll() override {
        pOutbox.beginFrame(*sock);
        while (mayHandleMessage()) {
            const auto datagram = sock->receiveFrom();
            if (!datagram) return;
            pLastSender = datagram->sender;
            if (datagram->bytes == kHello) {
                sendMsg(kHello);
                notify(onAccept);
            } else {
                datagram->bytes == kBye ? notify(onClose) : deliver(datagram->bytes);
            }
        }
    }

    std::optional<NetAddress> pLastSender;
    Outbox pOutbox;
};

class UdpClient final : public Client {
    Started connect(const NetAddress& server, Millis timeout) override {
        close();
        return Started::by([&] {
            Socket socket = Socket::connect(Socket::Protocol::Udp, server, timeout);
            socket.send(kHello);
            const Socket::Datagram reply = socket.receiveWithin(timeout);
            if (!reply.bytes.starts_with("cmd=")) throw Socket::Error("linenet:Wrong server response: " + reply.bytes);
            sock = std::move(socket);
            closing = false;
            startPolling();
            if (reply.bytes != kHello) deliver(reply.bytes);
        });
    }

    void close() override {
        if (!sock || closing) return;
        pOutbox = {};
        sendMsg(kBye);
        closing = true;
        sock.reset();
        stopPolling();
        notify(onClose);
    }

    std::optional<NetAddress> getpeername() const override { return sock ? sock->peer() : std::nullopt; }

    bool transmit(std::string message) override {
        const auto server = getpeername();
        return server && pOutbox.send(*sock, std::move(message), *server);
    }

    void poll() override {
        pOutbox.beginFrame(*sock);
        for (std::optional<Socket::Datagram> datagram; mayHandleMessage() && (datagram = sock->receiveFrom());) {
            datagram->bytes == kBye ? notify(onClose) : deliver(datagram->bytes);
        }
    }

    std::optional<Socket> sock;
    Outbox pOutbox;
};

}  // namespace

Ref<Server> createUDPServer(Owner& owner) { return owner.own<UdpServer>(); }
Ref<Client> createUDPClient(Owner& owner) { return owner.own<UdpClient>(); }

}  // namespace lumka::linenet
