// Code attached to a scene object. The engine calls its hooks; a hook that throws is logged and the frame goes on.
// Its methods may be called before it was created, and on a template.
#pragma once

#include "base/routine.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class Behaviour : public Object {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;

    /// The object that carries this behaviour.
    Ref<SceneObject> GetSceneObject() const { return sceneObject; }
    SceneObject& Self() const { return *sceneObject; }

    /// Content sets this with the field "enabled", which every behaviour has.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True between the enabled and the disabled hook.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Takes the routine's first step inside the call, and honours its waits. Deactivating the object ends its
    /// routines for good; on an inactive object nothing starts. Keep the result to stop it or to ask whether it runs.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Leaves or rejoins the list of those whose `Update` is called, so that idling costs nothing.
    void SetWantsUpdate(bool wantsUpdate);

    /// Once, at the object's first activation, even when the behaviour is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only for a behaviour that was created. Handles to it and to its object still work.
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    /// The object or one above it was given another parent. Only while active and enabled.
    virtual void OnParentChanged() {}
    /// A direct child came, went or moved in the order. Only while active and enabled.
    virtual void OnChildrenChanged() {}

private:
    friend SceneObject;
    friend class SceneGraph;
    friend class TemplateBuilder;
    enum Hook : uint8_t { UpdateHook = 1, LateUpdateHook = 2, FixedUpdateHook = 4, PoseHook = 8 };

    // A behaviour that does not override one of these drops out of its list at the first call, and costs nothing after.
    virtual void Update() { wantedHooks &= ~UpdateHook; }
    virtual void LateUpdate() { wantedHooks &= ~LateUpdateHook; }
    virtual void FixedUpdate() { wantedHooks &= ~FixedUpdateHook; }
    /// The world pose changed, for the first time since it was last read. Only while active and enabled. Just make a
    /// note here, and read the pose later: the tree is in the middle of a change.
    virtual void OnPoseChanged() { wantedHooks &= ~PoseHook; }

    void RefreshState();

    SceneObject* sceneObject = nullptr;
    std::vector<Routine> routines;
    uint8_t wantedHooks = UpdateHook | LateUpdateHook | FixedUpdateHook | PoseHook;
    uint8_t listedHooks = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isStarted = false;
    bool isRunning = false;
    bool isEnding = false;

public:
    /// What the interface has made out of this behaviour's type, kept here by it as it walks its widgets in every
    /// frame: a look-up by the type would read memory of its own. Zero until it is made out.
    mutable uint8_t widgetKindBits = 0;
};

/// Copies the object that carries `original` and gives the copy's behaviour of the same type.
template <class T, class... Placement>
    requires std::is_base_of_v<Behaviour, T>
Ref<T> Instantiate(Ref<T> original, Placement... placement) {
    return Instantiate(original->GetSceneObject(), placement...)->template Get<T>();
}

/// Takes one behaviour off its object at the end of the frame.
void DestroyBehaviour(Ref<Behaviour> behaviour);

}  // namespace Velmora
