/*
 * Passes one shared `FloorSaveData` to the save and load events, so that the listeners work on the
 * same record. The clear flag in it is set by the quota event or by the constructor, and the
 * set-up before the start announces a floor that is already clear. Floor components get the
 * definition as their entity spawns, and the set-up later applies its post-processing profile.
 * Leaving the floor saves at once and raises the next-floor event after a delay.
 */
#include "systems/economy/floor_system.h"

#include "engine/render/camera.h"
#include "engine/render/post_process_profile.h"
#include "model/components/floor_component.h"
#include "model/components/player_input_component.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/save/floor_save_data.h"

namespace Velmora {
namespace {

constexpr float departureSeconds = 1;

}  // namespace

// `floorDefinition` must not be null, as its quota is read at once. The body reads the member
// `saveData` because `floor` has been moved from by then.
FloorSystem::FloorSystem(Ref<FloorDefinition> floorDefinition, std::shared_ptr<FloorSaveData> floor)
    : floorDefinition(floorDefinition), saveData(std::move(floor)) {
    // The game may have been left during the drill's last run, after which no delivery could clear the floor.
    if (saveData->insertedCoal >= floorDefinition->coalNorma) saveData->isClear = true;
}

void FloorSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        if (const auto floor = entity->GetComponent<FloorComponent>()) floor->floorDefinition = floorDefinition;
    });
    gameEvent->onFloorClear.Add(this, [this] { gameEvent->onSaveFloor(saveData); });
    gameEvent->onChangeFloor.Add(this, [this](const std::string&) { gameEvent->onLoadFloor(saveData); });
    gameEvent->onNormaClear.Add(this, [this] { saveData->isClear = true; });
    gameEvent->getIsNormalClear.Add(this, [this] { return saveData->isClear; });
    gameEvent->onNextFloorEffect.Add(this, &FloorSystem::StartNextFloor);
    gameEvent->onGameStart.Add(this, &FloorSystem::AddAmbientEffect);
}

void FloorSystem::SystemSetupBeforeStart() {
    // Ahead of the fade-in, so that the light does not change before the player's eyes.
    entityManager->Foreach<FloorComponentGroup>([this](FloorComponentGroup& floor) {
        PostProcessVolume& volume = *floor.data1->postProcessVolume;
        volume.SetEnabled(false);
        volume.SetEnabled(true);
        volume.profile = floorDefinition->postProcessProfile;
    });

    // This comes before the group check, so a clear floor is announced even when there is no
    // group.
    if (saveData->isClear) gameEvent->onFloorCleared();
    const Ref<FloorGroup> group = gameEvent->getCurrentFloorGroup();
    if (!group) return;
    // The coin counter is given its currency before the refresh, which `CurrencySystem` answers by
    // sending the held counts.
    gameEvent->onCoinUISetCurrency(group->coinCurrency);
    gameEvent->onRefreshCurrencyUI();
    gameEvent->onUpgradeUISetCoinCurrency(group->coinCurrency);
}

void FloorSystem::StartNextFloor() {
    gameEvent->onSaveFloor(saveData);
    RunAfter(departureSeconds, [this] { gameEvent->onNextFloor(); });
}

void FloorSystem::AddAmbientEffect() {
    if (!floorDefinition->environmentVFX || !Player()) return;
    // The effect starts at the player's position but is attached to the camera's object, so it
    // goes along with the view.
    Instantiate(floorDefinition->environmentVFX, Player()->entity->transform->Position(), noRotation,
                Camera::Main()->GetSceneObject());
}

}  // namespace Velmora
