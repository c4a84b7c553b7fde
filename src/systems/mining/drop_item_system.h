// The life of what stones drop: the bounce off the stone, the flight onto the stack, the arcs into the drill and the
// lift, and the tallies of what is held and handed in. Drops are never saved; each stone's record counts its own.
#pragma once

#include "model/components/drop_item_component.h"
#include "systems/framework/game_system.h"
#include "systems/mining/stone_records.h"

namespace Velmora {

class DropItemSystem final : public AGameSystem {
public:
    static constexpr float EFFECT_HEIGHT_OFFSET = 4;
    static constexpr float DROP_MAX_RANGE = 12;

    explicit DropItemSystem(std::shared_ptr<FloorSaveData> saveData) : records(std::move(saveData)) {}

    void SetupEvents() override;

private:
    using Item = Ref<DropItemComponent>;
    using Collector = Ref<NaturalResourceCollectorComponent>;

    /// What a drop needs of its stone, which may be gone or reused by the time the drop appears.
    struct Source {
        explicit Source(const NaturalResourceComponent& stone);

        Ref<DropItemAttribute> kind;
        Vec2Int cell;
        Vec3 position;
        Vec3 popPosition;
        bool isBroken;
    };

    // Spawning.
    Item SpawnAt(Ref<DropItemAttribute> kind, Vec3 position);
    Item SpawnReady(Ref<DropItemAttribute> kind, Vec3 position);
    void SpawnFromStone(const Source& source, Ref<SceneObject> target);
    Routine LoadDropItemIE(Source source, int count);
    void ExchangeDropItems(Ref<DropItemAttribute> kind);
    void SpawnRandomDropItem(Ref<SceneObject> around);
    void EnforceSpawnDropItem(const std::string& id, int count);
    Vec3 PlayerPosition() const;

    // Picking up and handing in.
    void CollectDropItem(Item item, Collector collector, Vec3 offset);
    void CollectToken(Item token, Ref<Transform> target);
    void BeginHandIn(Item item, Vec3 start);
    void RemoveDropItemList(const std::vector<Item>& items);
    void LowerUnpickedCount(const DropItemComponent& item);

    // Flights.
    /// An item has one flight at a time: a new one, or its return to the pool, ends the last.
    void StartFlight(Item item, Routine flight);
    static Routine CollectDropItemIE(Item item, Collector collector);
    Routine CollectTokenIE(Item token, Ref<Transform> target);
    Routine ReleaseItemIE(Item item, Ref<SceneObject> end, bool isRemain);
    static Routine PutItemIE(Item item, Vec3 end);

    StoneRecords records;
    /// What coal has become, once the quota is met.
    Ref<DropItemAttribute> exchangedKind;
};

}  // namespace Velmora
