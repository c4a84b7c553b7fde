// The base of all game logic, and the one header that a system needs. There is one instance of each system for each
// scene. Systems never call one another: they meet at the hub, in `GameStat` and at the entities.
#pragma once

#include <functional>
#include <string>

#include "ecs/entity_component.h"
#include "ecs/entity_manager.h"
#include "model/game_event.h"
#include "model/game_stat.h"

namespace Velmora {

class MasterSystem;
struct PlayerGroup;
struct ResourcesData;

/// Spawning from the pools. Whatever is handed out keeps the state that it had when it was hidden.
struct GameFunction final : Object {
    Signal<Ref<Entity>(Ref<EntityComponent> original)> onSpawnEntityFromPool;
    Signal<Ref<SceneObject>(Ref<SceneObject> original, Ref<Transform> parent)> onSpawnSceneObjectFromPool;
};

class AGameSystem : public Object {
public:
    /// Puts the system's shared state into `gameStat`.
    virtual void SetupGameStat() {}
    /// Subscribes to the hub. Systems later in the list are not set up yet, and no entity is announced yet.
    virtual void SetupEvents() {}
    /// Only on the master system's explicit tear-down, which a scene change does not run.
    virtual void OnDestroy() {}
    virtual void Migration(const std::string& /*version*/) {}
    /// The last set-up: the scene's entities are announced and the save records loaded.
    virtual void SystemSetupBeforeStart() {}

protected:
    /// The tuning asset.
    static ResourcesData& Tuning();
    /// The player's records; null while there is no player.
    Ref<PlayerGroup> Player() const;

    /// Has the sequence stepped once a frame, from the next walk of `TweenSystem` on.
    void StartSequence(Routine sequence);
    void RunAfter(float seconds, std::function<void()> action) const;
    /// Plays an effect once: from the target's place, or flat without one.
    Ref<AudioSource> PlaySE(Ref<AudioClip> clip, Ref<SceneObject> target = {}) const;

    /// Active but not announced: set it up, then raise `onSpawnedEntity`.
    Ref<Entity> TakeFromPool(Ref<EntityComponent> original) const;
    Ref<SceneObject> TakeFromPool(Ref<SceneObject> original, Ref<Transform> parent) const;
    /// Takes from the pool, places and announces.
    Ref<Entity> Spawn(Ref<EntityComponent> original, Vec3 position) const;

    // All set before any hook runs.
    Ref<MasterSystem> masterSystem;
    Ref<GameEvent> gameEvent;
    Ref<GameFunction> gameFunction;
    Ref<EntityManager> entityManager;
    GameStat* gameStat = nullptr;

private:
    friend MasterSystem;
};

struct IUpdateSystem {
    virtual ~IUpdateSystem() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

struct IFixedUpdateSystem {
    virtual ~IFixedUpdateSystem() = default;
    virtual void OnFixedUpdate(float fixedDeltaTime) = 0;
};

/// Stepped before the updates until it is finished, all within one frame.
struct IPreUpdateSystem {
    virtual ~IPreUpdateSystem() = default;
    virtual void StartPreUpdate() = 0;
    virtual void OnPreUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPreUpdate() = 0;
};

/// The same after the updates.
struct IPostUpdateSystem {
    virtual ~IPostUpdateSystem() = default;
    virtual void StarPostUpdate() = 0;
    virtual void OnPostUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPostUpdate() = 0;
};

struct ISystemUseSaveData {
    virtual ~ISystemUseSaveData() = default;
    virtual void Save() = 0;
    virtual void Load() = 0;
};

}  // namespace Velmora
