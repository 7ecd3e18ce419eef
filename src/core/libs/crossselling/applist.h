// The lists of the maker's other apps on the cross-promotion server, and their pictures.
#pragma once

#include "core/libs/xmlnode.h"
#include "platform/base/owner.h"

namespace lumka {

constexpr const char* kButtonList = "fennick/moreapps/moreappsbutton.xml";
constexpr const char* kPopupList = "fennick/moreapps/moreappspopup.xml";

/// The popup's list, once it has been fetched in this run.
inline std::vector<Xml> gMoreAppsXML;

/// Gives the `app` elements whose ids are fit to name a file, or nothing when the server gave no answer.
/// An edition without a server asks nobody.
void fetchAppList(Owner& owner, const std::string& path,
                  std::function<void(const std::optional<std::vector<Xml>>&)> done);

/// Says whether the picture lies in the temporary directory: at once if it already did, else after its download.
void fetchPicture(Owner& owner, const std::string& url, const std::string& file, std::function<void(bool)> done);

bool isThisApp(const Xml& app);
/// On this edition's platform; empty when it has none.
std::string storePageOf(const Xml& app);

}  // namespace lumka
