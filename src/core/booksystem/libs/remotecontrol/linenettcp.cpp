#include <utility>

#include "core/booksystem/libs/remotecontrol/linenet.h"

namespace lumka::linenet {
namespace {

constexpr std::size_t kLongestLine = 64 * 1024;
constexpr std::size_t kMostUnsent = 16 * 1024 * 1024;

/// A stream cut into lines. Half a line waits for its end, and output waits for the peer to read it.
class Connection {
public:
    explicit Connection(Socket socket) : pSocket(std::move(socket)) {}

    std::optional<NetAddress> peer() const { return pSocket.peer(); }
    bool hasEnded() const { return pEnded; }

    bool send(const std::string& line) {
        if (pEnded) return false;
        pUnsent.append(line) += '\n';
        flush();
        return !pEnded;
    }

    void flush() {
        if (pUnsent.empty()) return;
        const auto sent = pSocket.send(pUnsent);
        pUnsent.erase(0, sent.value_or(pUnsent.size()));
        pEnded |= pUnsent.size() > kMostUnsent;
    }

    /// Reads from the socket at most once.
    std::optional<std::string> nextLine() {
        if (pReceived.find('\n') == pReceived.npos) {
            const auto more = pSocket.receive();
            pEnded |= !more;
            pReceived += more.value_or("");
        }
        for (std::size_t end; (end = pReceived.find('\n')) != pReceived.npos;) {
            std::string line = pReceived.substr(0, end);
            pReceived.erase(0, end + 1);
            if (line.ends_with('\r')) line.pop_back();
            if (!std::exchange(pInOverlongLine, false) && line.size() <= kLongestLine) return line;
        }
        if (pReceived.size() > kLongestLine) {
            pInOverlongLine = true;
            pReceived.clear();
        }
        return std::nullopt;
    }

private:
    Socket pSocket;
    std::string pReceived;
    std::string pUnsent;
    bool pInOverlongLine = false;
    bool pEnded = false;
};

template <class Base>
class TcpEndpoint : public Base {
public:
    std::optional<NetAddress> getpeername() const override { return client ? client->peer() : std::nullopt; }

protected:
    /// False when the connection has ended.
    bool exchangeLines() {
        client->flush();
        while (client && this->mayHandleMessage()) {
            const auto line = client->nextLine();
            if (!line) break;
            this->deliver(*line);
        }
        return !client || !client->hasEnded();
    }

    std::optional<Connection> client;

private:
    bool transmit(std::string message) override { return client && client->send(message); }
};

class TcpServer final : public TcpEndpoint<Server> {
    Started startServer(int port, bool reuse) override { return listen(Socket::Protocol::Tcp, port, reuse); }

    void endServer() override {
        stopPolling();
        client.reset();
        sock.reset();
    }

    void poll() override {
        if (client) {
            if (exchangeLines()) return;
            notify(onClose);
            client.reset();
        } else if (auto accepted = sock->accept()) {
            client.emplace(std::move(*accepted));
            notify(onAccept);
        }
    }
};

class TcpClient final : public TcpEndpoint<Client> {
    Started connect(const NetAddress& server, Millis timeout) override {
        close();
        return Started::by([&] {
            client.emplace(Socket::connect(Socket::Protocol::Tcp, server, timeout));
            closing = false;
            startPolling();
            notify(onAccept);
        });
    }

    void close() override {
        if (!client || closing) return;
        closing = true;
        client.reset();
        stopPolling();
        notify(onClose);
    }

    void poll() override {
        if (!exchangeLines()) close();
    }
};

}  // namespace

Ref<Server> createTCPServer(Owner& owner) { return owner.own<TcpServer>(); }
Ref<Client> createTCPClient(Owner& owner) { return owner.own<TcpClient>(); }

}  // namespace lumka::linenet
