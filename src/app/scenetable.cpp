/*
 * Tells the scene manager which class to make for each name in scenename. App calls this in its
 * core step, before the first fadeToScreen, because a change of scene goes by name.
 */
#include "app/modules.h"
#include "core/booksystem/scenes/bookscene.h"
#include "core/booksystem/scenes/loading.h"
#include "core/libs/camera/camerapopup.h"
#include "core/libs/crossselling/moreappspopup.h"
#include "core/libs/crossselling/singlebannerpopup.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/navigation.h"
#include "scenes/activities.h"
#include "scenes/album.h"
#include "scenes/fnksplash.h"
#include "scenes/gamecompleted/gamecompleted.h"
#include "scenes/licensesplash.h"
#include "scenes/mainmenu.h"
#include "scenes/popups.h"

namespace lumka {

void defineScenes() {
    using namespace scenename;
    scenes().define<MakerSplash>(kMakerSplash);
    scenes().define<Title>(kTitle);
    scenes().define<MainMenu>(kMainMenu);
    // openGame casts the scene it reaches to this class and calls playGame on it.
    scenes().define<ActivityBoard>(kActivities);
    scenes().define<Album>(kAlbum);
    scenes().define<GameCompleted>(kGameCompleted);
    scenes().define<CopyrightPopup>(kCopyrightPopup);
    scenes().define<GenericPopup>(kGenericPopup);
    scenes().define<CameraPopup>(kCameraPopup);
    // CrossPromotion opens this one as an overlay and hands it BannerParams, so the class must go
    // on accepting those.
    scenes().define<SingleBannerPopup>(kSingleBannerPopup);
    scenes().define<MoreAppsPopup>(kMoreAppsPopup);
    scenes().define<ChooseLanguage>(kChooseLanguage);
    scenes().define<LanguageReload>(kLanguageReload);
    scenes().define<LoadingScene>(kLoading);
    scenes().define<BookScene>(kBookScene);
}

}  // namespace lumka
