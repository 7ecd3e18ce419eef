#include "core/booksystem/libs/remotecontrol/linenet.h"

#include <algorithm>
#include <utility>

#include "core/booksystem/libs/remotecontrol/base64.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"

namespace lumka::linenet {
namespace {

constexpr std::size_t kChunkSize = 512;
constexpr std::size_t kLargestFile = 32 * 1024 * 1024;
constexpr int kMostMessagesPerFrame = 256;

}  // namespace

Started Started::by(const Callback& open) {
    try {
        open();
        return {};
    } catch (const Socket::Error& error) {
        return {error.what()};
    }
}

HostAndPort getAddrPortFromURL(std::string_view url) {
    const int usualPort = url.starts_with("https://") ? 443 : 80;
    if (const std::size_t scheme = url.find("://"); scheme != url.npos) url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find('/'));
    const std::size_t colon = url.find(':');
    if (colon == url.npos) return {std::string{url}, usualPort};
    const auto port = toNumber(url.substr(colon + 1));
    return {std::string{url.substr(0, colon)},
            port && *port >= 0 && *port <= UINT16_MAX ? std::optional{static_cast<int>(*port)} : std::nullopt};
}

Started tryConnectTCPServer(const NetAddress& server, Millis timeout) {
    return Started::by([&] { Socket::connect(Socket::Protocol::Tcp, server, timeout); });
}

bool Endpoint::sendMsg(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return transmit(std::move(text));
}

bool Endpoint::sendFile(const Path& file) {
    const auto bytes = files().read(file);
    if (!bytes) return false;
    sendMsg("fname=" + file.name);
    for (std::size_t at = 0; at < bytes->size(); at += kChunkSize)
        sendMsg("fdata=" + base64::encode(bytes->substr(at, kChunkSize)));
    sendMsg("f=EOF");
    return true;
}

void Endpoint::startPolling() {
    stopPolling();
    pPolling = onFrame([this] {
        pMessagesLeft = kMostMessagesPerFrame;
        poll();
    });
}

void Endpoint::deliver(const std::string& message) {
    if (!dealMsgRecvFile(message) && onMsg) onMsg(message);
}

void Endpoint::notify(const Callback& callback) {
    if (callback) callback();
}

bool Endpoint::dealMsgRecvFile(std::string_view message) {
    const std::string_view content = message.substr(std::min(message.size(), std::string_view{"fname="}.size()));
    if (message.starts_with("fname")) {
        pFileReceived = FileRecord{std::string{content}};
    } else if (message.starts_with("fdata")) {
        if (pFileReceived && pFileReceived->data.append(base64::decode(content)).size() > kLargestFile)
            pFileReceived.reset();
    } else if (message.starts_with("f=EOF")) {
        if (const auto file = std::exchange(pFileReceived, {}); file && onFile) onFile(*file);
    } else {
        return false;
    }
    return true;
}

Started Server::listen(Socket::Protocol protocol, int port, bool reuse) {
    endServer();
    return Started::by([&] {
        sock = Socket::listen(protocol, port, reuse);
        startPolling();
    });
}

}  // namespace lumka::linenet
