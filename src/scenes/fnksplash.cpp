/*
 * Shows a splash screen with a sound, swaps its picture halfway and then fades to the title.
 */
#include "scenes/fnksplash.h"

#include "core/globals.h"
#include "core/libs/wallet/wallet.h"
#include "core/navigation.h"
#include "platform/audio/audio.h"

namespace lumka {

void MakerSplash::create() {
    if (!buildLayout("resource/splash/fnksplash.xml", "resource/splash/")) return;
    showBackButton(false);
    gWallet->hide();
}

void MakerSplash::didShow() {
    if (gSoundInstructions.contains("mainmenu")) return;
    audio().play(loadSound("resource/common/sound/fennick.mp3"));
    after(1500ms, [this] { swapPicture(); });
    // Both delays count from the same moment, so the second picture is shown for about 2 seconds
    // before the fade begins.
    after(3500ms, [] { fadeToScreen(scenename::kTitle); });
}

void MakerSplash::swapPicture() {
    if (const auto first = pLayer->groupOf("dragon1")) first->isVisible = false;
    if (const auto second = pLayer->groupOf("dragon2")) second->isVisible = true;
    audio().play(gSoundHandlers.crowd);
}

}  // namespace lumka
