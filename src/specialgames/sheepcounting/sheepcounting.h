// Counting sheep: while a lullaby plays, the child taps each sheep over the fence so that Lumka sleeps on.
#pragma once

#include <list>

#include "core/navigation.h"
#include "specialgames/sheepcounting/sheep.h"
#include "specialgames/specialgame.h"

namespace lumka {

class SheepCounting : public SpecialGame {
public:
    static inline const std::string kSceneName = "specialgames.sheepcounting.sheepcounting";

    SheepCounting() : SpecialGame("sheepcounting", "sheepcounting") {}

    /// What the scene is entered with when it starts again: after a crash the child has heard the introduction.
    struct StartParams : TargetParams {
        explicit StartParams(bool first) : TargetParams(kSceneName), isFirst(first) {}
        bool isFirst;
    };

    /// Enters the scene afresh through the restart scene; false skips the spoken introduction.
    void startGame(int isFirst) override;

    /// The oldest first. A list, since each sheep's listener and tweens refer to its record.
    std::list<Sheep> pSheep;
    Ref<Group> pVeil;
    Ref<SpineObject> pHeroine;
    /// The lullaby has ended, or a sheep has crashed.
    bool pGameFinished = false;

private:
    void create() override;
    void didShow() override;
    void onDestroy() override;

    void onPlayButton();
    void createSheep();
    void onEnterFrame();
    void advance(Sheep& sheep);
    void onSheepTouch(Sheep& sheep, const Touch& touch);
    static void sheepJump(Sheep& sheep);
    void crash(Sheep& culprit);
    void setAllSheepsToCrash();
    void restart();
    /// The lullaby's end, when it has played to its last note.
    void audioListener(const SoundEnd& end);

    int pLullabyChannel = 0;
};

}  // namespace lumka
