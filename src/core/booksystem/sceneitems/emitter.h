// The item "emitter": a particle effect that actions start, pause and stop.
#pragma once

#include "core/booksystem/sceneitems/pausable.h"
#include "core/booksystem/sceneitems/sceneitem.h"
#include "core/libs/particledesigner.h"

namespace lumka {

class EmitterItem : public SceneItemAbstract, public Pausable {
public:
    EmitterItem() : SceneItemAbstract("emitter") {}

    Ref<Group> build(const ItemSource& source) override {
        baseClassBuild(source);
        pEmitter = newEmitter(*pDisplayGroup, resource(fileName() + ".json"));
        return pDisplayGroup;
    }

    void start() { pEmitter->start(); }
    void pause() override { pEmitter->pause(); }
    void stop() { pEmitter->stop(); }

    Ref<Emitter> pEmitter;
};

}  // namespace lumka
