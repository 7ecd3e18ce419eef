// The cake's two pouring screens: tilting the device tips one container after another until it is empty.
#pragma once

#include "core/booksystem/sceneitems/emitter.h"
#include "specialgames/makecake/cakestep.h"

namespace lumka {

class PouringStep : public CakeStep {
protected:
    struct Container {
        std::string pName;
        /// The id of its pouring sound.
        std::string sound;
        /// It is empty once it has poured for more readings than this.
        int limit = 0;
        Ref<Group> node;
        Ref<EmitterItem> pEmitter;
        int pAmount = 0;
        bool pActive = false;
    };

    /// Builds the kitchen around the layout's items of these names.
    void buildPouring(const std::string& file, std::vector<Container> containers);
    void addTiltHint();
    void listenToTilt();
    void nextIngredient();

    /// Brings the container to where it pours, and makes it active there.
    virtual void bringIn(Container& container) = 0;
    /// Shows one more reading's worth.
    virtual void onPoured(const Container& container) = 0;
    virtual void onAllPoured() = 0;

    std::vector<Container> pContainers;
    /// The current container, from 1; 0 before the first.
    std::size_t pIndex = 0;

private:
    /// These screens log no start.
    void willShow() override {}

    void onAccelerometer(float yGravity) { fillBowl(-yGravity * 90); }
    void fillBowl(float angle);
    void dismiss(Container& container);

    /// Nothing until the simulator's circle is dragged, lest its resting place undo the real readings.
    std::optional<float> pSimulatedGravity;
};

/// Flour, sugar, milk and butter go into the bowl.
class IngredientsStep : public PouringStep {
    void create() override;
    void didShow() override;
    void bringIn(Container& container) override;
    void onPoured(const Container& container) override;
    void onAllPoured() override { changeAfter(kStepPause, cakescene::kMixer); }
};

/// The dough goes from the bowl into the mould.
class MouldStep : public PouringStep {
    void create() override;
    void didShow() override;
    void bringIn(Container& bowl) override;
    void onPoured(const Container& bowl) override;
    void onAllPoured() override;

    float parkedMouldX() const;
};

}  // namespace lumka
