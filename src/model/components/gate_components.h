// The gate to the next floor and the sign that opens the map.
#pragma once

#include "base/fields.h"
#include "base/signal.h"
#include "ecs/component.h"

namespace Velmora {

class ColliderTriggerListener;
class Entity;
class NextFloorCanvas;
class SceneObject;
class ShowMapCanvas;

enum class NextMode { NextFloor, NextMap, ComingSoon };
constexpr const char* NamesOf(NextMode) { return "NextFloor NextMap ComingSoon"; }

struct NextFloorCanvasComponent : IComponent {
    using NextMode = Velmora::NextMode;

    Ref<SceneObject> canvasParent;
    Ref<NextFloorCanvas> canvas;
    Ref<ColliderTriggerListener> triggerListener;
    NextMode nextMode = NextMode::NextFloor;

    // Run-time state.
    bool isChangingNextScene = false;  ///< from then on the gate ignores the player
    Ref<Entity> enteredPlayer;
    Signal<void(Vec3)> onTryGoNextFloor;

    void Describe(Fields& fields) override {
        fields("canvasParent", canvasParent)("canvas", canvas)("triggerListener", triggerListener);
        fields("nextMode", nextMode);
    }
};

struct ShowMapCanvasComponent : IComponent {
    Ref<ShowMapCanvas> canvas;
    Ref<ColliderTriggerListener> triggerListener;

    // Run-time state.
    Ref<Entity> enteredPlayer;
    Signal<void(Vec3)> onTryShowMapCanvas;

    void Describe(Fields& fields) override { fields("canvas", canvas)("triggerListener", triggerListener); }
};

}  // namespace Velmora
