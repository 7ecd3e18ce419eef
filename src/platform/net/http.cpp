/*
 * Runs all requests on one curl multi handle, which step drives without blocking. Each request
 * becomes a Transfer that curl fills while the list keeps it alive; step then marks those that are
 * done and calls their listeners. Forms and pictures go through the same start.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include "platform/render/bitmap.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

constexpr std::size_t kLargestBody = 8 * 1024 * 1024;
constexpr long kMostRedirects = 5;
constexpr long kMostConnections = 6;
constexpr const char* kProtocols = "http,https";

// Curl takes a result other than the count it passed as a failure, so a body beyond the limit ends
// as an error.
std::size_t collect(const char* data, std::size_t, std::size_t count, std::string* body) {
    if (body->size() + count > kLargestBody) return 0;
    body->append(data, count);
    return count;
}

std::string escaped(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> result{
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free};
    return result ? result.get() : "";
}

}  // namespace

struct Http::Transfer : Registration {
    CURLM* multi = nullptr;
    CURL* easy = curl_easy_init();
    Listener listener;
    HttpResponse response;
    bool over = false;

    // The easy handle has to leave the multi handle before it is cleaned up.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
};

Http::Http() = default;
Http::~Http() = default;

std::shared_ptr<Http::Transfer> Http::start(const Owner& owner, const std::string& url, Listener listener) {
    if (!multi_) {
        multi_.reset(curl_multi_init(), curl_multi_cleanup);
        curl_multi_setopt(multi_.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, kMostConnections);
    }
    const auto transfer = transfers_.emplace_back(std::make_shared<Transfer>());
    transfer->owner = owner.lifetime();
    transfer->multi = multi_.get();
    transfer->listener = std::move(listener);
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Dropping a request must not wait for a name that is still being looked up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    // The Transfer is on the heap, so this address holds while the list grows.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->response.body);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // Nothing is sent until step runs, so post can still add its form after this.
    curl_multi_add_handle(multi_.get(), easy);
    return transfer;
}

Handle Http::get(const Owner& owner, const std::string& url, Listener listener) {
    return Handle{start(owner, url, std::move(listener))};
}

Handle Http::post(const Owner& owner, const std::string& url, const Form& form) {
    const auto transfer = start(owner, url, [](const HttpResponse&) {});
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escaped(name) + '=' + escaped(value);
    // Copied by curl, since body is gone when the request is sent. Setting it also makes the
    // request a POST. The pairs (a, 1) and (b, x y) give a=1&b=x%20y.
    curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    return Handle{transfer};
}

Handle Http::downloadImage(const Owner& owner, const std::string& url, const Path& file,
                           std::function<void(bool)> done) {
    return get(owner, url, [file, done = std::move(done)](const HttpResponse& response) {
        // The order matters: the file is written only after the picture has decoded.
        done(response.hasContent() && Bitmap::decode(response.body) && files().write(file, response.body));
    });
}

void Http::step() {
    // A request leaves the list in the step after its listener ran, so isBusy stays true until
    // then.
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->active(); });
    // This also covers the time before the first request, when there is no multi handle yet.
    if (transfers_.empty()) return;
    int left = 0;
    curl_multi_perform(multi_.get(), &left);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &transfer->response.status);
        // An answer such as 404 is no error here; only its status tells.
        transfer->response.isError = message->data.result != CURLE_OK;
        transfer->over = true;
    }
    // Walks a copy, since a listener may start requests and so grow the list. It may also cancel
    // another request, hence the check of active.
    for (const auto& transfer : std::vector{transfers_}) {
        if (!transfer->over || !transfer->active()) continue;
        transfer->finished = true;
        transfer->listener(transfer->response);
    }
}

}  // namespace engine
