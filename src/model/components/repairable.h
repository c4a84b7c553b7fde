// What a broken bridge and a minecart share: the three models, the two zones and the running repair.
#pragma once

#include "base/date_time.h"
#include "base/fields.h"
#include "ecs/component.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class ColliderTriggerListener;
struct CurrencyDefinition;
struct FreeNotification;

struct ARepairable : IComponent {
    Ref<Transform> modelParent;
    Ref<SceneObject> modelBrokenTemplate;
    Ref<SceneObject> modelRepairingTemplate;
    Ref<SceneObject> modelRepairedTemplate;
    Ref<SceneObject> vfxRepairingTemplate;
    Ref<ColliderTriggerListener> triggerListener;  ///< the near zone, which shows the sign
    Ref<ColliderTriggerListener> triggerListenerFar;
    Ref<CurrencyDefinition> tokenCurrency;
    Ref<FreeNotification> freeNotification;  ///< sent when the repair ends
    Vec2Int id{0};                           ///< the cell, which keys the save record

    // Run-time state.
    DateTime finishTime;
    float repairTimer = 0;  ///< seconds left
    Ref<SceneObject> vfxRepairing;

    void Describe(Fields& fields) override {
        fields("modelParent", modelParent)("modelBrokenTemplate", modelBrokenTemplate);
        fields("modelRepairingTemplate", modelRepairingTemplate)("modelRepairedTemplate", modelRepairedTemplate);
        fields("vfxRepairingTemplate", vfxRepairingTemplate)("triggerListener", triggerListener);
        fields("triggerListenerFar", triggerListenerFar)("tokenCurrency", tokenCurrency);
        fields("freeNotification", freeNotification)("id", id);
    }

protected:
    ARepairable() = default;
};

}  // namespace Velmora
