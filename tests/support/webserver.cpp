/*
 * Answers HTTP requests on non-blocking sockets, in whatever thread calls `serve`. One call takes
 * in the callers that are queued, then gives each visitor a turn in `attend`, which reads what has
 * come, picks the answer once and sends what the socket will take. A visitor stays in the list
 * between calls until its whole answer is sent, so a test must go on calling `serve` while a
 * request is under way.
 */
#include "support/webserver.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "platform/base/strings.h"

namespace lumka {
namespace {

std::string response(const std::string& body, const std::string& status) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

}  // namespace

WebServer::WebServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // No port is named, so the system picks a free one, and `getsockname` reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(listener_, generic, length) || ::listen(listener_, SOMAXCONN) ||
        ::getsockname(listener_, generic, &length))
        std::abort();
    port_ = ntohs(address.sin_port);
}

WebServer::~WebServer() {
    for (const Visitor& visitor : visitors_) ::close(visitor.socket);
    ::close(listener_);
}

void WebServer::offer(const std::string& path, const std::string& body, const std::string& status) {
    offerRaw(path, response(body, status));
}

void WebServer::serve() {
    for (int socket; (socket = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
        visitors_.push_back({socket});
    // `attend` has closed the socket of a visitor that is erased here, so the destructor closes
    // only those still listed.
    for (auto visitor = visitors_.begin(); visitor != visitors_.end();)
        visitor = attend(*visitor) ? visitor + 1 : visitors_.erase(visitor);
}

bool WebServer::attend(Visitor& visitor) {
    std::array<char, 4096> buffer{};
    for (ssize_t count; (count = ::read(visitor.socket, buffer.data(), buffer.size())) > 0;) {
        visitor.received.append(buffer.data(), static_cast<std::size_t>(count));
    }
    const auto headAndBody = engine::split(visitor.received, "\r\n\r\n");
    // A GET is whole at the blank line; a request of another kind waits until some of its body has
    // come.
    if (!visitor.answered && headAndBody.size() > 1 &&
        (visitor.received.starts_with("GET") || !headAndBody[1].empty())) {
        const std::string path = engine::split(visitor.received, " ").at(1);
        requests.push_back(headAndBody[1].empty() ? path : path + " " + headAndBody[1]);
        visitor.unsent = answers_.contains(path) ? answers_[path] : response("Not found", "404 Not Found");
        visitor.answered = true;
    }
    // An answer offered as no bytes ends here on each call, with the connection left open.
    if (visitor.unsent.empty()) return true;
    // Without MSG_NOSIGNAL, a visitor that has hung up would end the process with SIGPIPE.
    const ssize_t sent = ::send(visitor.socket, visitor.unsent.data(), visitor.unsent.size(), MSG_NOSIGNAL);
    if (sent > 0) visitor.unsent.erase(0, static_cast<std::size_t>(sent));
    if (visitor.unsent.empty()) ::close(visitor.socket);
    return !visitor.unsent.empty();
}

}  // namespace lumka
