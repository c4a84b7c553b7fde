// World poses are worked out when read. Below a stale object every object is stale too, so marking can stop early.
#include "engine/scene/behaviour.h"

namespace Velmora {

// A second change made before anything has read the pose ends at the first line, so OnPoseChanged
// runs once for the two.
void SceneObject::MarkPoseStale() {
    if (std::exchange(isPoseStale, true)) return;
    for (SceneObject* child : children) child->MarkPoseStale();
    if (!hasPoseListeners) return;
    bool listens = false;
    // Walked by index, with the size read on each pass, so the list may grow while a hook runs.
    for (size_t index = 0; index < behaviours.size(); ++index) {
        Behaviour& behaviour = *behaviours[index];
        if (!(behaviour.wantedHooks & Behaviour::PoseHook)) continue;
        if (behaviour.isRunning) behaviour.OnPoseChanged();
        // One that does not listen says so at its first call.
        listens = listens || (behaviour.wantedHooks & Behaviour::PoseHook);
    }
    hasPoseListeners = listens;
}

void SceneObject::RefreshPose() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // The matrix is asked for first, because the next line reads the parent's field directly,
        // without the check that Rotation() makes.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    isPoseStale = false;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkPoseStale();
}

Quat SceneObject::Rotation() const {
    if (isPoseStale) RefreshPose();
    return worldRotation;
}

// Multiplies axis by axis and leaves rotation out: under a parent scaled (2, 1, 1), an unscaled
// child turned a quarter still reports (2, 1, 1).
Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void SceneObject::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction));
}

// Undoes the pose from the outermost parent inwards, at each level position, then rotation, then
// scale. With no parent or rotation, position (1, 0, 0) and scale 2, the point (5, 0, 0) becomes
// (4, 0, 0) and then (2, 0, 0).
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    Vec3 local =
        glm::conjugate(localRotation) * ((parent ? parent->InverseTransformPoint(world) : world) - localPosition);
    // An axis flattened to almost nothing gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = std::abs(localScale[axis]) > 1e-9f ? local[axis] / localScale[axis] : 0;
    return local;
}

}  // namespace Velmora
