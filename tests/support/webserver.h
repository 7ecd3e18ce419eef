// A small HTTP server on the loopback address, for the length of a test.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lumka {

/// It has no thread: it answers only while `serve` is being called.
class WebServer {
public:
    WebServer();
    ~WebServer();

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// Any other path gets a 404.
    void offer(const std::string& path, const std::string& body, const std::string& status = "200 OK");
    /// Sends these bytes and hangs up; with none, it never answers.
    void offerRaw(const std::string& path, const std::string& bytes) { answers_[path] = bytes; }
    void serve();

    /// Each as "PATH" or "PATH BODY".
    std::vector<std::string> requests;

private:
    struct Visitor {
        int socket;
        std::string received;
        std::string unsent;
        bool answered = false;
    };

    /// False once the visitor has been seen off.
    bool attend(Visitor& visitor);

    int listener_;
    int port_ = 0;
    std::map<std::string, std::string> answers_;
    std::vector<Visitor> visitors_;
};

}  // namespace lumka
