/*
 * Wires the given systems to one hub and one entity manager, sorts them by the interfaces they
 * implement and passes calls on in list order. The constructor shares the pointers and runs the
 * first two hooks; loading, the last set-up and the ticks are separate calls. A tick runs
 * pre-updates, updates and post-updates in that order.
 */
#include "systems/framework/master_system.h"

#include "systems/framework/system_use_ui.h"

namespace Velmora {
namespace {

template <class... Interfaces>
void Enlist(AGameSystem* system, std::vector<Interfaces*>&... lists) {
    // A failed cast gives null, so a system joins only the lists whose interface it implements.
    const auto enlist = [](auto& list, auto* typed) {
        if (typed) list.push_back(typed);
    };
    (enlist(lists, dynamic_cast<Interfaces*>(system)), ...);
}

template <class... Interfaces>
void Delist(AGameSystem* system, std::vector<Interfaces*>&... lists) {
    (std::erase(lists, dynamic_cast<Interfaces*>(system)), ...);
}

}  // namespace

MasterSystem::MasterSystem(GameStat& gameStat, SystemList given) : gameStat(gameStat), systems(std::move(given)) {
    for (const auto& system : systems) {
        system->masterSystem = this;
        system->gameEvent = &gameEvent;
        system->gameFunction = &gameFunction;
        system->entityManager = &entityManager;
        system->gameStat = &gameStat;
        Enlist(system.get(), longPreUpdateSystems, updateSystems, longUpdateSystems, fixedUpdateSystems,
               useSaveDataSystems);
    }
    // A second loop, so that even the first hook meets systems that all have their shared
    // pointers.
    for (const auto& system : systems) {
        system->SetupGameStat();
        system->SetupEvents();
    }
}

MasterSystem::~MasterSystem() = default;

void MasterSystem::LoadDataToSystem() {
    for (ISystemUseSaveData* system : useSaveDataSystems) system->Load();
}

void MasterSystem::InitializeAllSystem() {
    for (const auto& system : systems) system->SystemSetupBeforeStart();
}

void MasterSystem::OnUpdate(float deltaTime) {
    // Each system is stepped to its end before the next one starts; one that is finished right
    // after its start is not stepped at all.
    for (IPreUpdateSystem* system : longPreUpdateSystems)
        for (system->StartPreUpdate(); !system->IsFinishedPreUpdate();) system->OnPreUpdate(deltaTime);
    for (IUpdateSystem* system : updateSystems) system->OnUpdate(deltaTime);
    for (IPostUpdateSystem* system : longUpdateSystems)
        for (system->StarPostUpdate(); !system->IsFinishedPostUpdate();) system->OnPostUpdate(deltaTime);
}

void MasterSystem::OnFixedUpdate(float fixedDeltaTime) {
    for (IFixedUpdateSystem* system : fixedUpdateSystems) system->OnFixedUpdate(fixedDeltaTime);
}

void MasterSystem::Migration(const std::string& version) {
    for (const auto& system : systems) system->Migration(version);
}

void MasterSystem::SetupUI(AGameSystem& system, Object& canvases) {
    auto* user = dynamic_cast<ISystemUseUI*>(&system);
    if (!user) return;
    // The loop does not stop at a match, so the last offered field of the type wins.
    for (const Field& slot : user->CanvasSlots())
        for (const Field& offered : Fields::Of(canvases))
            if (offered.type == slot.type) slot.As<AnyRef>() = offered.As<AnyRef>();
}

void MasterSystem::AddSystem(std::unique_ptr<AGameSystem> system) {
    Enlist(systems.emplace_back(std::move(system)).get(), updateSystems);
}

void MasterSystem::RemoveSystem(Ref<AGameSystem> system) {
    AGameSystem* removed = system.Get();
    Delist(removed, longPreUpdateSystems, updateSystems, longUpdateSystems, fixedUpdateSystems, useSaveDataSystems);
    // This frees the system, so the raw pointers to it must have left the tick lists before.
    std::erase_if(systems, [removed](const auto& held) { return held.get() == removed; });
}

void MasterSystem::Destructor() {
    // Every system hears of the end while all the others still exist; only then are they dropped,
    // last one first.
    for (const auto& system : systems) system->OnDestroy();
    while (!systems.empty()) RemoveSystem(systems.back().get());
    entityManager.OnDestroy();
}

}  // namespace Velmora
