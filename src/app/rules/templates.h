// Looking into templates, which have no entities yet.
#pragma once

#include "app/rules/findings.h"
#include "base/type_id.h"
#include "ecs/entity_component.h"

namespace Velmora {

/// The record on this very object; null when there is no object or no such record.
template <class Record>
Ref<Record> RecordOn(Ref<SceneObject> object) {
    const auto holder = object ? object->Get<EntityComponent>() : nullptr;
    return holder ? holder->GetComponentRaw<Record>() : nullptr;
}

/// Whether an object of a template is active once the template is spawned: it and all its parents are.
inline bool IsActiveInTemplate(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get())
        if (!at->IsActiveSelf()) return false;
    return true;
}

/// Whether a behaviour of a template works once the template is spawned.
inline bool IsLive(const Behaviour& behaviour) { return behaviour.IsEnabled() && IsActiveInTemplate(behaviour.Self()); }

/// Reports each record that is missing, and says whether all are there.
template <class... Records>
bool RequireRecords(Ref<SceneObject> object, const Findings& findings) {
    bool hasAll = true;
    ((hasAll &= findings.Require(static_cast<bool>(RecordOn<Records>(object)), "needs a {}", TypeOf<Records>()->name)),
     ...);
    return hasAll;
}

}  // namespace Velmora
