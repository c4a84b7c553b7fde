// An area that opens the upgrade panel or upgrades a storage.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

class Collider;
class ColliderTriggerListener;
class EntityComponent;
class Renderer;
class SpriteRenderer;
class Text;
struct CurrencyDefinition;
struct MoveComponent;
struct StorageComponent;
struct UpgradeType;

struct UpgradeAreaComponent : IComponent {
    enum class UpgradeTargetType { Machine, Player };
    // The names stand in the order of the enumerators, parted by spaces, so a new enumerator needs
    // its name at the same position. As a friend it is found through the type of its argument,
    // without naming the struct.
    friend constexpr const char* NamesOf(UpgradeTargetType) { return "Machine Player"; }
    // The upper end of the stay time. Counting runs from 0 upwards, so the -1 of an area that has
    // fired can't be mistaken for a stay in progress.
    static constexpr float STAYMAXTIME = 1;

    Ref<Collider> collider;
    Ref<ColliderTriggerListener> listener;
    UpgradeTargetType upgradeType = UpgradeTargetType::Player;
    Ref<CurrencyDefinition> currency;
    Ref<EntityComponent> targetUpgradeObject;  ///< for a `Machine` area
    Ref<SpriteRenderer> requireImage;
    Ref<Text> requireText;
    Ref<Renderer> groundRenderer;
    std::vector<Ref<UpgradeType>> upgradeableTypesInThisArea;

    // Run-time state.
    float upgradeActivateStayTime = 0;  ///< 0 on entering, -1 once the area has fired
    Ref<MoveComponent> stayedCharacter;
    int requireAmount = 0;
    // Left out of `Describe`, like the other run-time fields; the asset side names its target
    // through `targetUpgradeObject` instead.
    Ref<StorageComponent> targetUpgradeStorage;

    void Describe(Fields& fields) override {
        fields("collider", collider)("listener", listener)("upgradeType", upgradeType)("currency", currency);
        fields("targetUpgradeObject", targetUpgradeObject)("requireImage", requireImage)("requireText", requireText);
        fields("groundRenderer", groundRenderer)("upgradeableTypesInThisArea", upgradeableTypesInThisArea);
    }
};

struct UpgradeAreaGroup : ComponentGroupOf<UpgradeAreaComponent> {};

}  // namespace Velmora
