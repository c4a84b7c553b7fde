// The boot that all game scenes share: it fixes the frame rate, numbers the component types and holds the tuning asset.
#pragma once

#include "base/task.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

struct ResourcesData;

class Singleton final : public Behaviour {
public:
    static constexpr const char* ResourceDataPath = "ResourcesData";

    /// Null until the first `InitAsync` of a run. It sits on a persistent object, and so ends with the run.
    static inline Ref<Singleton> instance;
    /// Null when content has no such asset.
    Ref<ResourcesData> resourceData;

    static Task<> InitAsync();
    Task<> PreloadAsync();
};

}  // namespace Velmora
