// The items that lie on the floor: it offers the one that the player stops on, applies it when it is taken, and keeps
// a record for each id of whether it was ever taken and of when its effect ends on the real clock.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

class Collider;
struct FieldItemGroup;
struct FieldItemSaveData;
struct FieldItemsSaveData;

class FieldItemSystem final : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float EFFECT_HEIGHT_OFFSET = 1.5f;

    explicit FieldItemSystem(std::shared_ptr<FieldItemsSaveData> saveData) : saveData(std::move(saveData)) {}

    void SetupEvents() override;
    void SystemSetupBeforeStart() override { LoadSaveData(); }
    void OnUpdate(float deltaTime) override;

private:
    void SetUp(Ref<Entity> entity);
    void HitItem(Ref<Entity> entity, Ref<Collider> other);
    void OutItem(Ref<Entity> entity, Ref<Collider> other);
    void ShowUIIfHit(FieldItemGroup& group);
    void UseItem(Ref<FieldItemComponent> item, bool isBoost);
    void GetEffect(Ref<FieldItemComponent> item);
    Routine GetEffectIE(Ref<FieldItemComponent> item, Ref<Transform> target);

    /// Makes the record when there is none.
    FieldItemSaveData& RecordFor(const std::string& id);
    void SetSaveData(const std::string& id, float seconds);
    void AddTimer(const std::string& id, float seconds);
    void LoadSaveData();

    std::shared_ptr<FieldItemsSaveData> saveData;
};

}  // namespace Velmora
