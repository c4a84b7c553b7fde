// The parts of the on-screen joystick.
#pragma once

#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class RectTransform;

struct VirtualPadUI : Behaviour {
    Ref<SceneObject> virtualPadRoot;
    Ref<SceneObject> backGroundObject;
    Ref<RectTransform> padObject;  ///< the stick
    float radius = 0;              ///< the farthest the stick moves from the centre, in canvas units

    void Describe(Fields& fields) override {
        fields("virtualPadRoot", virtualPadRoot)("backGroundObject", backGroundObject)("padObject", padObject);
        fields("radius", radius);
    }
};

}  // namespace Velmora
