// HTTP requests that never hold up a frame. Only http and https are spoken, within a time and a size limit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/owner.h"
#include "platform/storage/path.h"

namespace engine {

struct HttpResponse {
    /// No whole answer arrived.
    bool isError = true;
    long status = 0;
    std::string body;

    bool hasContent() const { return !isError && status == 200 && !body.empty(); }
};

/// A listener runs in a later step. Cancelling the handle, or the end of the owner, drops the request.
class Http : public Service<Http> {
public:
    using Listener = std::function<void(const HttpResponse&)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    Http();
    ~Http();

    Handle get(const Owner& owner, const std::string& url, Listener listener);
    Handle post(const Owner& owner, const std::string& url, const Form& form);
    /// The file appears only when a whole picture has arrived with status 200, and `done` says whether it did.
    Handle downloadImage(const Owner& owner, const std::string& url, const Path& file, std::function<void(bool)> done);

    bool isBusy() const { return !transfers_.empty(); }
    void step();

    /// In real time.
    Millis timeout = 20s;

private:
    struct Transfer;
    std::shared_ptr<Transfer> start(const Owner& owner, const std::string& url, Listener listener);

    /// Made at the first request.
    std::shared_ptr<void> multi_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

inline Http& http() { return Http::instance(); }

}  // namespace engine
