/*
 * Fetches the XML lists of apps and their pictures, and answers questions about a single app
 * element. A list goes through appsIn, which drops entries by their ids and caps the number before
 * a caller sees them. fetchPicture uses the temporary directory as a cache that goes by the file
 * name alone.
 */
#include "core/libs/crossselling/applist.h"

#include "core/booksystem/config.h"
#include "core/globals.h"
#include "core/libs/xmlparser.h"
#include "platform/base/diagnostics.h"
#include "platform/base/strings.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"

namespace lumka {
namespace {

/// Each app costs a download and a row on screen, so a list cannot be allowed any length.
constexpr std::size_t kMostApps = 200;

// Callers build file names from the id, so a slash or a leading dot rules it out: "my-app.2"
// passes, "../x" does not.
bool hasPlainId(const Xml& app) {
    const std::string id = app.text("id");
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
    return !id.empty() && !id.starts_with('.') && std::ranges::all_of(id, isPlain);
}

// Text that cannot be parsed gives an empty list, which fetchAppList still hands on as an answer,
// unlike the nullopt for no answer.
std::vector<Xml> appsIn(const std::string& text) {
    try {
        std::vector<Xml> apps = xmlparser::ParseXmlText(text).child("moreapps").children("app");
        std::erase_if(apps, std::not_fn(hasPlainId));
        // Cut only after the filter, so that unfit entries take up no places: 205 apps, 10 of them
        // with unfit ids, leave 195.
        apps.resize(std::min(apps.size(), kMostApps));
        return apps;
    } catch (const xmlparser::Error& error) {
        print(error.what());
        return {};
    }
}

}  // namespace

void fetchAppList(Owner& owner, const std::string& path,
                  std::function<void(const std::optional<std::vector<Xml>>&)> done) {
    const std::string& server = gConfig->pSettings.crossPromotionServer;
    // Here `done` runs before this function returns, so a caller must be ready for the answer by
    // the time it asks.
    if (server.empty()) return done(std::nullopt);
    http().get(owner, server + "/" + path, [done = std::move(done)](const HttpResponse& response) {
        done(response.hasContent() ? std::optional{appsIn(response.body)} : std::nullopt);
    });
}

void fetchPicture(Owner& owner, const std::string& url, const std::string& file, std::function<void(bool)> done) {
    const Path cached{file, Directory::Temporary};
    if (files().exists(cached)) return done(true);
    http().downloadImage(owner, std::string{trim(url)}, cached, std::move(done));
}

// Without the first check, an unset bundle id would match an entry whose own id is empty.
bool isThisApp(const Xml& app) { return !gAppBundleId.empty() && app.child("appbundleid").value() == gAppBundleId; }

std::string storePageOf(const Xml& app) {
    const std::string& platform = gConfig->pPlatform;
    if (platform != "android" && platform != "apple") return "";
    return std::string{trim(app.child(platform == "android" ? "googleplayurl" : "applestoreurl").value())};
}

}  // namespace lumka
