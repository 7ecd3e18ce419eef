/*
 * Offers the camera and the photo library as two picture sources, each reachable by a button and
 * by its label. bindSource gives both the same action, and fetchPicture starts the source with the
 * file name from the scene's parameters. A source that the device lacks keeps its button, which
 * then answers with an alert.
 */
#include "core/libs/camera/camerapopup.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/display/veil.h"
#include "platform/scene/scenemanager.h"
#include "platform/widgets/alert.h"

namespace lumka {

void CameraPopup::create() {
    addVeil(view());
    if (!buildLayout("resource/popups/camerapopup.xml", "specialgames/jigsawpuzzles/images/")) return;
    bindButton("closebutton", [] { scenes().hideOverlay(); });
    bindSource("camerabutton", "messagecamera", device().native.camera, "This device does not have a camera.");
    bindSource("albumbutton", "messagealbum", device().native.photoLibrary,
               "This device does not have a photo library.");
}

void CameraPopup::bindSource(const std::string& buttonId, const std::string& labelId, const PictureSource& source,
                             const std::string& missing) {
    // The source is held by reference and looked at only on a tap, so it must outlive the button
    // and the label; the message is copied.
    const Callback fetch = [this, &source, missing] { fetchPicture(source, missing); };
    bindButton(buttonId, fetch);
    if (const auto label = pLayer->groupOf(labelId)) {
        label->onTap([fetch] {
            playTapSound();
            fetch();
        });
    }
}

void CameraPopup::fetchPicture(const PictureSource& source, const std::string& missing) {
    const auto request = params<CameraParams>();
    if (!source) {
        showAlert(*this, {"Warning", missing, {"OK"}});
    } else if (request) {
        // The answer may come after the popup has gone; the callback is then skipped, even if a
        // picture was stored.
        source({request->imagename, Directory::Temporary}, [request, popup = lifetime()](bool completed) {
            if (completed && popup.alive() && request->callback) request->callback();
        });
    }
}

}  // namespace lumka
