// The ways in which a piece of luggage arrives on a storage. Each storage carries one as a behaviour.
#pragma once

#include "engine/scene/behaviour.h"
#include "model/declarations.h"

namespace Velmora {

class MeshRenderer;

class AStorageEffectFuncs : public Behaviour {
public:
    using Storage = Ref<StorageComponent>;
    using Buggage = Ref<BuggageComponent>;

    /// `putter` is the carrier that hands the piece in; null for a new one.
    virtual void OnPutBuggage(Storage storage, Buggage buggage, Ref<BuggageHolderComponent> putter,
                              Ref<GameEvent> gameEvent) = 0;
};

struct IUpdatableStorageEffectFuncs {
    virtual ~IUpdatableStorageEffectFuncs() = default;
    virtual void OnUpdate(Ref<StorageComponent> storage, Ref<GameEvent> gameEvent, float deltaTime) = 0;
};

/// Pops out above the storage and moves to the next free slot.
class StorageFunc_Table final : public AStorageEffectFuncs {
public:
    void OnPutBuggage(Storage storage, Buggage buggage, Ref<BuggageHolderComponent>, Ref<GameEvent> gameEvent) override;
};

/// Counts as stored at once, and then moves to its slot.
class StorageFunc_ReleasePoint final : public AStorageEffectFuncs {
public:
    void OnPutBuggage(Storage storage, Buggage buggage, Ref<BuggageHolderComponent>, Ref<GameEvent> gameEvent) override;
};

/// Rides a belt from its last segment toward its first, and then moves onto the table. A full table stops the belt.
class StorageFunc_BeltConveyor final : public AStorageEffectFuncs, public IUpdatableStorageEffectFuncs {
public:
    static constexpr float BUGGAGE_ONBELT_MOVESPEEDBASE = 1.1f;
    static constexpr float BUGGAGE_ONBELT_OFFSET = -0.03f;

    std::vector<Ref<MeshRenderer>> conveyorRenderers;
    float beltMoveSpeed = 1;

    void OnPutBuggage(Storage storage, Buggage buggage, Ref<BuggageHolderComponent>, Ref<GameEvent>) override;
    void OnUpdate(Storage storage, Ref<GameEvent> gameEvent, float deltaTime) override;
    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    struct BringingBuggageInfo {
        Buggage buggage;
        int nextIndex;
        Vec3 nextPosition;
    };

    Vec3 AboveSegment(int index, float halfHeight) const;
    void BringingBuggagesUpdate(Storage storage, Ref<GameEvent> gameEvent, float deltaTime);
    void RendererUpdate(float deltaTime);

    std::vector<BringingBuggageInfo> bringingBuggages;
    float offset = 0;
};

}  // namespace Velmora
