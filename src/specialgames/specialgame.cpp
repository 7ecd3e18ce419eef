/*
 * Supplies what the games share: paths built from pFolder, sounds kept by id, and coins that
 * reward credits at once and also sums for endGame. A restart goes through ReloadScene, which
 * receives the real target as its parameters and enters it. Speaking relies on addSpeechButton
 * having run first, since speak reuses its button.
 */
#include "specialgames/specialgame.h"

#include "core/display/designspace.h"
#include "core/display/drag.h"
#include "core/display/toucharea.h"
#include "core/libs/analytics/analyticsmanager.h"
#include "core/libs/wallet/wallet.h"
#include "core/navigation.h"
#include "core/style.h"
#include "core/usersmanagement/progressmanager.h"
#include "platform/device/device.h"
#include "platform/display/shapes.h"

namespace lumka {

SpecialGame::SpecialGame(std::string folder, std::string name) : pFolder(std::move(folder)) { pName = std::move(name); }

void SpecialGame::willShow() { gAnalytics->logEvent("Games", "start_game", pFolder); }

void SpecialGame::startGame(int) {
    // The folder "sheepcounting" gives "specialgames.sheepcounting.sheepcounting".
    const auto firstScene = std::make_shared<TargetParams>("specialgames." + pFolder + "." + pFolder);
    gotoScene(scenename::kReloadScene, SceneOptions::fade(kScreenFade, firstScene), History::Skip);
}

void SpecialGame::addSpeechButton(std::vector<std::string> fileNames) {
    constexpr Size kIconSize{110, 110};
    pSpeechButton =
        newSpeechButton(view(), {kCommonFolder + "pausedicon.png", kIconSize},
                        {kCommonFolder + "playingicon.png", kIconSize}, folderOf("speech"), std::move(fileNames));
    pSpeechButton->setPosition({contentSize().width - 180 - gWideScreenCorrection, 62});
    widenTouchArea(*pSpeechButton, kCornerTouch);
}

void SpecialGame::speak(const std::string& file) {
    pSpeechButton->changeAudioFile(folderOf("speech"), {file});
    pSpeechButton->playSpeech();
}

void SpecialGame::loadSounds(std::initializer_list<std::string> ids) {
    for (const std::string& id : ids) pSounds[id] = loadSound(soundPath(id + ".mp3"));
}

// The id must have gone through loadSounds before; at throws for one that has not.
int SpecialGame::playSound(const std::string& id) const { return audio().play(pSounds.at(id)); }

void SpecialGame::showHint(const Ref<Hint>& hint) {
    pHint.destroy();
    pHint = hint;
    pHint->startAnimation();
}

void SpecialGame::reward(int coins, Vec2 contentPosition) {
    pCoinsTotal += coins;
    gWallet->addCoins(coins, contentPosition);
}

void SpecialGame::endGame() { gProgressManager->gameCompleted(*this, {pCoinsTotal}); }

void SpecialGame::createAccelerometerSimulator(std::function<void(float)> onMove) {
    // On a real device onMove is never called.
    if (!device().facts.isSimulator) return;
    static constexpr Vec2 kRest{600, 750};
    static constexpr float kReach = 200;
    Circle& circle = *layout().addAt<Circle>(kRest, 30, kBlack);
    makeDraggable(circle, {.onMove = [&circle, onMove = std::move(onMove)] {
                      const float offset = std::clamp(circle.x - kRest.x, -kReach, kReach);
                      circle.setPosition(kRest + Vec2{offset, 0});
                      // A reach of 200 either way gives -0.5 to 0.5. PouringStep makes at most 45
                      // degrees of that, so the circle must go about 178 units to the left before
                      // anything pours.
                      onMove(offset / (2 * kReach));
                  }});
}

void ReloadScene::didShow() {
    // The target is passed on as the next scene's parameters, which is how SheepCounting gets its
    // isFirst. Without a target nothing happens.
    if (const auto target = params<TargetParams>())
        gotoScene(target->scene, SceneOptions::fade(kRelayFade, target), History::Skip);
}

}  // namespace lumka
