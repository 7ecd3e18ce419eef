// The panel that counts up to the coins won, and offers to double them for watching a video.
#pragma once

#include "core/namespace.h"
#include "platform/audio/sound.h"
#include "platform/display/group.h"
#include "platform/text/text.h"

namespace lumka {

class ScorePanel : public Group {
public:
    /// `afterVideo` runs when the request for a video is over, whatever came of it.
    ScorePanel(int coins, Callback afterVideo);

    void startCounting();

    Ref<Text> pNumber;

private:
    void addVideoOffer(Callback afterVideo);
    void count();

    int pCoins;
    int pCounted = 0;
    SoundPtr pCountingSound;
    Handle pCounting;
};

}  // namespace lumka
