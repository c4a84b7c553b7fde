// Something that the camera can follow.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class Camera;

struct CameraFollowerComponent : IComponent {
    Vec3 offset{0};  ///< from the entity to the camera

    // Run-time state.
    Ref<Camera> followCamera;
    Ref<Transform> followCameraTransform;
    bool isShaking = false;
    float shakeTime = 0;

    void Describe(Fields& fields) override { fields("offset", offset); }
};

struct CameraFollowerGroup : ComponentGroupOf<CameraFollowerComponent> {};

}  // namespace Velmora
