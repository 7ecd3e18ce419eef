// The coin bar in the top left corner, and the one way to reward coins.
#pragma once

#include <map>

#include "core/display/advancedtext.h"
#include "core/display/spineobject.h"
#include "platform/audio/sound.h"
#include "platform/particles/emitter.h"

namespace lumka {

struct RewardStyle {
    /// Up to ten coins fly, scattered around the point, in place of one.
    bool burst = false;
    bool showText = true;
    /// The coin starts at its full size instead of growing.
    bool instant = false;
    /// Of the stars, and of the coins before they fly.
    float scale = 1;
    bool mute = false;
};

class Wallet : public Owner {
public:
    /// Its pictures, sounds and coin.
    static inline const std::string pResourceDirectory = "core/libs/wallet/";

    Wallet();

    /// In the free OEM edition it stays hidden.
    void show();
    void hide() { pScoreBar->isVisible = false; }

    /// Credits the user at once, and plays the reward at a point on screen.
    void addCoins(int amount, Vec2 position, RewardStyle style = {});
    /// Removes the rewards' star bursts made more than five seconds ago that are still there.
    void emptyTrash();

    struct Trash {
        Ref<Emitter> emitter;
        /// When it was made, in whole seconds.
        long long second;
    };

    Ref<Group> pScoreBar;
    Ref<AdvancedText> pText;
    std::vector<Trash> pEmitterTrash;

private:
    void addStars(Vec2 position, float scale);

    void showAmount(int amount, Vec2 position);
    void flyCoin(Vec2 from, Millis stagger, const RewardStyle& style);
    void receiveCoin(bool mute);

    Ref<SpineObject> pCoinIcon;
    /// "collectgem" and "addgems".
    std::map<std::string, SoundPtr> pSoundHandlers;
    Handle pTrashTimer;
};

inline Wallet* gWallet = nullptr;

}  // namespace lumka
