// Owns a scene's systems in one fixed order, with the hub and the entities that they share; sets them up and ticks
// them. It catches nothing: a system that throws ends that call for the systems after it.
#pragma once

#include <memory>
#include <vector>

#include "systems/framework/game_system.h"

namespace Velmora {

class SystemList : public std::vector<std::unique_ptr<AGameSystem>> {
public:
    template <class System, class... Arguments>
    Ref<System> Add(Arguments&&... arguments) {
        return static_cast<System*>(emplace_back(new System(std::forward<Arguments>(arguments)...)).get());
    }
};

class MasterSystem final : public Object {
public:
    GameStat& gameStat;
    GameEvent gameEvent;
    GameFunction gameFunction;
    /// Made before any system subscribes, so an entity has joined or left its groups by the time a system hears of it.
    EntityManager entityManager{gameEvent.onSpawnedEntity, gameEvent.onRemovedEntity};

    /// Runs `SetupGameStat` and then `SetupEvents` of one system after the other.
    MasterSystem(GameStat& gameStat, SystemList systems);
    ~MasterSystem() override;

    void LoadDataToSystem();
    void InitializeAllSystem();
    void OnUpdate(float deltaTime);
    void OnFixedUpdate(float fixedDeltaTime);
    void Migration(const std::string& version);

    /// Fills the canvas handles of an `ISystemUseUI` from the holder's fields of the same type.
    static void SetupUI(AGameSystem& system, Object& canvases);
    /// A late system is only ticked: it gets neither the shared objects nor any set-up. Not for use inside a tick.
    void AddSystem(std::unique_ptr<AGameSystem> system);
    void RemoveSystem(Ref<AGameSystem> system);
    /// Tells every system that it ends, then drops the systems and the entities.
    void Destructor();

    /// For tools and tests; null when there is no such system.
    template <class System>
    Ref<System> Find() const {
        for (const auto& system : systems)
            if (auto* typed = dynamic_cast<System*>(system.get())) return typed;
        return {};
    }

private:
    SystemList systems;
    std::vector<IPreUpdateSystem*> longPreUpdateSystems;
    std::vector<IUpdateSystem*> updateSystems;
    std::vector<IPostUpdateSystem*> longUpdateSystems;
    std::vector<IFixedUpdateSystem*> fixedUpdateSystems;
    std::vector<ISystemUseSaveData*> useSaveDataSystems;
};

}  // namespace Velmora
