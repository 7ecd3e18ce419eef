// Fetches the banners of the maker's other apps, one after another, and shows each at most once in a run.
#pragma once

#include "core/ads/adnetwork.h"
#include "core/libs/xmlnode.h"

namespace lumka {

class CrossPromotion : public Owner {
public:
    /// Keeps the listener and asks for the list.
    void init(AdListener listener);
    /// Asks for the list; a failure is final for the run.
    void tryToLoad();

    /// Whether a banner is ready that has not been shown.
    bool isLoaded() const;
    void show();

private:
    struct Banner {
        std::string id;
        std::string url;
        /// Its store page.
        std::string link;
        bool loaded = false;
        bool shown = false;

        std::string file() const { return id + ".jpg"; }
        bool isReady() const { return loaded && !shown; }
    };

    void takeList(const std::vector<Xml>& apps);
    void loadBanner(std::size_t index);

    AdListener pListener;
    std::vector<Banner> pBanners;
};

}  // namespace lumka
