// What counts toward a mission. A definition holds a counter only as a pattern: each start runs a copy of it, which
// listens to the hub and reports through `onMissionProgressed`.
#pragma once

#include <memory>

#include "base/object.h"
#include "model/declarations.h"

namespace Velmora {

struct AMissionCountTypeAttribute : Object {
    /// Both are set on a running copy only.
    Ref<AGameSystem> system;
    Ref<AMissionDefinition> targetDefinition;

    /// A new counter of the same kind, with the same authored settings.
    virtual std::shared_ptr<AMissionCountTypeAttribute> CreateCopy() const = 0;
    /// Subscribes, then reports any head start. A report can complete the mission and so end this counter.
    virtual void SetCountEvent(SaveData& saveData) = 0;
    virtual void DeleteCountEvent() = 0;
    virtual void SetupUI(Ref<AMissionView>) {}
    virtual void OnStartedMissionCount(Ref<AGameSystem> /*calledSystem*/) {}
};

/// One running counter.
struct MissionInstance {
    Ref<AMissionDefinition> missionDefinition;
    std::shared_ptr<AMissionSaveData> missionSaveData;
    std::shared_ptr<AMissionCountTypeAttribute> countTypeAttributeInstance;
};

}  // namespace Velmora
