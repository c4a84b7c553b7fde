/*
 * Turns the grid of proxy cells into scene objects, and announces those that carry an entity. The
 * first entity with a generator component starts the setup: grids and terrain, then the minecart
 * routes and broken bridges wherever they lie, then the player with the cells around him. From
 * then on each update compares the point under the camera with the last point of generation, and
 * spawns the cells in range once it has moved far enough.
 */
#include "systems/world/floor_grid_generator_system.h"

#include "engine/render/camera.h"
#include "model/components/bridge_component.h"
#include "model/components/camera_follower_component.h"
#include "model/components/collection_components.h"
#include "model/components/floor_component.h"
#include "model/components/natural_resource_component.h"
#include "model/components/reward_miner_component.h"
#include "model/definitions/floor_definition.h"
#include "model/grid/floor_grid_generator.h"
#include "model/grid/floor_grid_generator_component.h"
#include "model/grid/floor_grid_settings.h"
#include "model/grid/floor_grid_utility.h"
#include "systems/world/minecart_routes.h"

namespace Velmora {
namespace {

/// Writes the id of the first of these records that the entity has.
template <class... Records>
void GiveId(const Entity& entity, Vec2Int cell) {
    const auto give = [cell](auto record) {
        if (record) record->id = cell;
        return static_cast<bool>(record);
    };
    // The fold stops at the first record found, so the order of the types decides which one gets
    // the id when an entity has several.
    static_cast<void>((give(entity.GetComponent<Records>()) || ...));
}

}  // namespace

void FloorGridGeneratorSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &FloorGridGeneratorSystem::OnSpawnedEntity);
    gameEvent->getFloorMainProxyGrid.Set(this, [this] { return component->floorGridGenerator->mainProxyGrid; });
    gameEvent->getFloorTilePos.Add(this, &FloorGridGeneratorSystem::GetTilePos);
}

void FloorGridGeneratorSystem::OnSpawnedEntity(Ref<Entity> entity) {
    // The component is taken before Setup runs, so the entities that Setup itself announces return
    // here at once instead of starting it again.
    if (component || !entity->TryGetComponent(component)) return;
    // The floor's own definition replaces the grid set on the component; without a floor component
    // that grid is kept.
    if (const auto floor = entity->GetComponent<FloorComponent>())
        component->floorGrid = floor->floorDefinition->floorGrid;
    Setup();
}

void FloorGridGeneratorSystem::Setup() {
    component->cameraPos = Camera::Main()->GetSceneObject();
    // Comes first, because the routes, the bridges and the player are all looked up in the proxy
    // grids.
    component->floorGridGenerator->GenerateProxyGrids(*component->floorGrid);
    component->floorGridGenerator->GenerateTerrain(component->floorGrid);
    component->floorGridGenerator->GenerateWalkableArea(*component->floorGrid);
    SetupMinecartRoutes();
    SetupBridges();
    SetupPlayer();
}

void FloorGridGeneratorSystem::SetupMinecartRoutes() {
    const FloorGridGenerator& generator = *component->floorGridGenerator;
    const auto& settings = component->floorGrid->settings->minecartSettings;
    const auto cells = FloorGridUtility::GetMinecartRootCells(generator.surfaceProxyGrid, settings);
    // The returned cells are not converted here; the stations, railways and minecarts are
    // announced one by one below.
    for (const ProxyCells* kind : {&cells.starts, &cells.rails, &cells.goals})
        FloorGridGenerator::GenerateUnspawnedProxyCells(*kind);
    // A railway can only find the stones on its rails if they exist, however far away they lie.
    const ProxyCells onRails = FloorGridUtility::GetProxyCellsWithSameGridPos(cells.rails, generator.mainProxyGrid);
    // Announced ahead of the railways, so the stones are already known as entities when a railway
    // is.
    ConvertToEntity(FloorGridGenerator::GenerateUnspawnedProxyCells(onRails));

    for (const auto& route : FloorGridUtility::CreateMinecartRoots(cells, settings)) {
        // A route may lack either station, but its railway and minecart are taken to exist.
        for (const Ref<EntityComponent>& station : {route.actionAreaStart, route.actionAreaGoal})
            if (station) gameEvent->onSpawnedEntity(station->ToEntity());
        for (const Ref<EntityComponent>& part : {route.railway, route.minecart}) {
            gameEvent->onSpawnedEntity(part->ToEntity());
            part->Self().SetParent(generator.minecartRootParent);
        }
    }
}

void FloorGridGeneratorSystem::SetupBridges() {
    const ProxyCells bridges = FloorGridUtility::GetBrokenBridges(component->floorGridGenerator->surfaceProxyGrid,
                                                                  component->floorGrid->settings->bridgeSettings);
    // Spawned at setup regardless of distance, unlike the cells that wait for the camera to come
    // near.
    ConvertToEntity(FloorGridGenerator::GenerateUnspawnedProxyCells(bridges));
}

void FloorGridGeneratorSystem::SetupPlayer() {
    Ref<SceneObject> player;
    // Without a player there is no first spawn here, and the camera stays where it was.
    if (!component->floorGridGenerator->TryGeneratePlayerInMainProxyGrid(*component->floorGrid, player)) return;
    component->player = player->Get<EntityComponent>()->ToEntity();
    if (const auto follower = component->player->GetComponent<CameraFollowerComponent>()) {
        component->cameraOffsetToPlayer = follower->offset;
        // The camera must be moved before the first spawn, which is centred on it. With the player
        // at (10, 0, 20) and an offset of (0, 15, -10) it goes to (10, 15, 10), and GetGeneratePos
        // subtracts the offset to get (10, 0, 20) back.
        component->cameraPos->SetPosition(player->Position() + follower->offset);
    }
    // Done before the player is announced, so whoever hears of him finds his surroundings in
    // place.
    GenerateUnspawnedProxyGrid(GetGeneratePos());
    gameEvent->onSpawnedEntity(component->player);
}

void FloorGridGeneratorSystem::OnUpdate(float) {
    if (!component || !component->cameraPos) return;
    const Vec3 point = GetGeneratePos();
    // Measured from the last generation, not the last frame, so slow movement adds up until it
    // passes the threshold.
    if (Distance(point, component->lastGeneratePos) > component->generateAfterDistance)
        GenerateUnspawnedProxyGrid(point);
}

Vec3 FloorGridGeneratorSystem::GetGeneratePos() const {
    return component->cameraPos->Position() - component->cameraOffsetToPlayer;
}

void FloorGridGeneratorSystem::GenerateUnspawnedProxyGrid(Vec3 generatePos) {
    // The ranges are relative to the point, so a minimum of -8 and a maximum of 8 around x = 10
    // cover 2 to 18.
    const MinMax x{generatePos.x + component->generateRangeX.min, generatePos.x + component->generateRangeX.max};
    const MinMax z{generatePos.z + component->generateRangeZ.min, generatePos.z + component->generateRangeZ.max};
    const auto spawn = [&](const ProxyCells& layer, const ProxyCellPlaces& places) {
        return FloorGridGenerator::GenerateUnspawnedProxyCells(GetProxyCellsParameter{layer, x, z, &places});
    };
    const FloorGridGenerator& generator = *component->floorGridGenerator;
    // The result is dropped, so ground cells are never announced as entities.
    spawn(generator.groundProxyGrid, generator.groundPlaces);
    const ProxyCells surface = spawn(generator.surfaceProxyGrid, generator.surfacePlaces);
    const ProxyCells main = spawn(generator.mainProxyGrid, generator.mainPlaces);
    // Announced only after both layers are spawned, so a listener to a surface entity already
    // finds the main objects near it.
    ConvertToEntity(surface);
    ConvertToEntity(main);
    component->lastGeneratePos = generatePos;
}

void FloorGridGeneratorSystem::ConvertToEntity(const ProxyCells& proxyCells) {
    for (const auto& cell : proxyCells) {
        const Ref<EntityComponent> carrier = cell->spawnedObject->Get<EntityComponent>();
        // Plain scenery has no entity to announce.
        if (!carrier) continue;
        const Ref<Entity> entity = carrier->ToEntity();
        // The id has to be written before the announcement, whose listeners may read it.
        GiveId<NaturalResourceComponent, TreasureChestComponent, BridgeComponent, RewardMinerComponent>(*entity,
                                                                                                        cell->gridPos);
        gameEvent->onSpawnedEntity(entity);
    }
}

Vec3 FloorGridGeneratorSystem::GetTilePos(Vec3 position) const {
    return FloorGridUtility::SnapToCellCenter(position, component->floorGridGenerator->cellSize);
}

}  // namespace Velmora
