/*
 * Wraps a nonblocking descriptor that a single Socket owns and closes. Opening one throws Error on
 * failure; afterwards receive and send tell apart bytes, nothing for now and the end of the
 * connection. Waits for the socket go through poll with a time limit. Addresses pass through
 * RawAddress on their way to and from the system.
 */
#include "platform/net/socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
/// Holds any datagram.
using Buffer = std::array<char, 64 * 1024>;

/// An address in the system's form.
struct RawAddress {
    sockaddr_in address{.sin_family = AF_INET};
    socklen_t length = sizeof address;

    sockaddr* generic() { return reinterpret_cast<sockaddr*>(&address); }
    // inet_ntoa reuses its buffer, so the text is copied into the host string at once.
    NetAddress decoded() const { return {inet_ntoa(address.sin_addr), ntohs(address.sin_port)}; }
};

// Takes the first IPv4 address found. The lookup is given no service, so the port is filled in
// afterwards.
RawAddress resolve(const NetAddress& named) {
    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(named.host.c_str(), nullptr, &wanted, &found))
        throw Socket::Error(gai_strerror(error));
    RawAddress raw;
    std::memcpy(&raw.address, found->ai_addr, sizeof raw.address);
    freeaddrinfo(found);
    raw.address.sin_port = htons(static_cast<std::uint16_t>(named.port));
    return raw;
}

int checked(int result) {
    if (result < 0) throw Socket::Error(std::strerror(errno));
    return result;
}

int openDescriptor(Socket::Protocol protocol) {
    return checked(::socket(AF_INET, (protocol == Socket::Protocol::Tcp ? SOCK_STREAM : SOCK_DGRAM) | kFlags, 0));
}

void switchOn(int descriptor, int level, int option) {
    const int on = 1;
    ::setsockopt(descriptor, level, option, &on, sizeof on);
}

// True also on an error or a hang-up, which poll reports unasked; the next call on the socket then
// tells which. A timeout of 0 only looks.
bool waitFor(int descriptor, short event, Millis timeout) {
    pollfd watch{descriptor, event};
    return ::poll(&watch, 1, static_cast<int>(timeout.count())) > 0;
}

// Must come right after the failed call, since later ones may overwrite errno.
bool wouldWait() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

// Lets small writes go out at once instead of being gathered. On a UDP socket the option fails,
// which is ignored.
Socket::Socket(int descriptor) : descriptor_(descriptor) { switchOn(descriptor_, IPPROTO_TCP, TCP_NODELAY); }

// The -1 marks a Socket that owns nothing, which the destructor skips.
Socket::Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    // The old descriptor passes to other and is closed with it.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

Socket::~Socket() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

Socket Socket::listen(Protocol protocol, int port, bool reuseAddress) {
    // Owned from here on, so a throw below closes it.
    Socket socket(openDescriptor(protocol));
    // Only TCP leaves a port blocked for a while. For UDP the option would let two servers share one unnoticed.
    if (reuseAddress && protocol == Protocol::Tcp) switchOn(socket.descriptor_, SOL_SOCKET, SO_REUSEADDR);
    RawAddress local = resolve({"0.0.0.0", port});
    checked(::bind(socket.descriptor_, local.generic(), local.length));
    if (protocol == Protocol::Tcp) checked(::listen(socket.descriptor_, 0));
    return socket;
}

Socket Socket::connect(Protocol protocol, const NetAddress& peer, Millis timeout) {
    Socket socket(openDescriptor(protocol));
    RawAddress remote = resolve(peer);
    int error = ::connect(socket.descriptor_, remote.generic(), remote.length) == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
        // Stands if the wait runs out; otherwise SO_ERROR replaces it with the outcome, 0 when
        // connected.
        error = ETIMEDOUT;
        socklen_t length = sizeof error;
        if (waitFor(socket.descriptor_, POLLOUT, timeout))
            ::getsockopt(socket.descriptor_, SOL_SOCKET, SO_ERROR, &error, &length);
    }
    if (error != 0) throw Error(std::strerror(error));
    return socket;
}

std::optional<Socket> Socket::accept() {
    // On Linux an accepted socket does not inherit these flags, so they are passed again. An empty
    // result means that nobody is waiting or that the call failed.
    const int accepted = ::accept4(descriptor_, nullptr, nullptr, kFlags);
    return accepted < 0 ? std::nullopt : std::optional{Socket(accepted)};
}

int Socket::localPort() const {
    RawAddress local;
    ::getsockname(descriptor_, local.generic(), &local.length);
    return local.decoded().port;
}

std::optional<NetAddress> Socket::peer() const {
    RawAddress remote;
    return ::getpeername(descriptor_, remote.generic(), &remote.length) == 0 ? std::optional{remote.decoded()}
                                                                             : std::nullopt;
}

bool Socket::waitUntilReadable(Millis timeout) const { return waitFor(descriptor_, POLLIN, timeout); }

std::optional<std::string> Socket::receive() {
    Buffer buffer;
    const ssize_t count = ::recv(descriptor_, buffer.data(), buffer.size(), 0);
    if (count > 0) return std::string(buffer.data(), static_cast<std::size_t>(count));
    // A count of 0 is the peer's orderly end and gives nullopt; an empty string means no bytes
    // yet.
    return count < 0 && wouldWait() ? std::optional{std::string{}} : std::nullopt;
}

std::optional<std::size_t> Socket::send(std::string_view bytes) {
    // May take only part of the bytes, so the caller must keep the rest. MSG_NOSIGNAL turns a
    // broken connection into an error instead of SIGPIPE.
    const ssize_t count = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0) return static_cast<std::size_t>(count);
    return wouldWait() ? std::optional{std::size_t{0}} : std::nullopt;
}

std::optional<Socket::Datagram> Socket::receiveFrom() {
    Buffer buffer;
    RawAddress sender;
    const ssize_t count = ::recvfrom(descriptor_, buffer.data(), buffer.size(), 0, sender.generic(), &sender.length);
    // A count of 0 is an empty datagram here, not an end.
    if (count < 0) return std::nullopt;
    return Datagram{{buffer.data(), static_cast<std::size_t>(count)}, sender.decoded()};
}

Socket::Datagram Socket::receiveWithin(Millis timeout) {
    if (!waitUntilReadable(timeout)) throw Error(std::strerror(ETIMEDOUT));
    auto datagram = receiveFrom();
    if (!datagram) throw Error(std::strerror(errno));
    return *std::move(datagram);
}

void Socket::sendTo(std::string_view bytes, const NetAddress& to) {
    RawAddress remote = resolve(to);
    ::sendto(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL, remote.generic(), remote.length);
}

}  // namespace engine
