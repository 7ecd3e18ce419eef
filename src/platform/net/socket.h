// TCP and UDP sockets over IPv4. Once open, they never wait and never raise a signal.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/time.h"

namespace engine {

struct NetAddress {
    std::string host;
    int port = 0;
};

class Socket {
public:
    enum class Protocol { Tcp, Udp };
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct Datagram {
        std::string bytes;
        NetAddress sender;
    };

    /// On every local address; port 0 takes a free one. Throws `Error`.
    static Socket listen(Protocol protocol, int port, bool reuseAddress);
    /// Waits up to `timeout`. Throws `Error`.
    static Socket connect(Protocol protocol, const NetAddress& peer, Millis timeout);

    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    std::optional<Socket> accept();
    int localPort() const;
    std::optional<NetAddress> peer() const;
    bool waitUntilReadable(Millis timeout) const;

    /// What has arrived, which may be no bytes at all; nothing once the connection has ended.
    std::optional<std::string> receive();
    /// How many bytes it took; nothing once the connection has ended.
    std::optional<std::size_t> send(std::string_view bytes);

    std::optional<Datagram> receiveFrom();
    /// Waits up to `timeout` for one. Throws `Error`.
    Datagram receiveWithin(Millis timeout);
    void sendTo(std::string_view bytes, const NetAddress& to);

private:
    explicit Socket(int descriptor);

    int descriptor_;
};

}  // namespace engine
