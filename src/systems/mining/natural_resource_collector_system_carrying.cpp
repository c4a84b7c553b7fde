// The player's stack: picking drops up, and keeping it free of gaps.
#include "ecs/collider_trigger_listener.h"
#include "model/components/drop_item_component.h"
#include "model/components/move_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/display/pop_up_parameter.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "systems/mining/natural_resource_collector_system.h"
#include "views/world/bender.h"

namespace Velmora {
namespace {

constexpr float fullSpeed = 0.99f;
constexpr float restSpeed = 0.01f;

// Compares with "at least" because the capacity can drop below what is already carried: 12 drops
// at a capacity of 10 still count as full.
bool IsFull(const NaturalResourceCollectorComponent& collector) {
    return std::ssize(collector.dropItems) >= collector.currentItemCapacity;
}

DropItemType TypeOfDrop(Ref<DropItemComponent> drop) { return drop->attribute->dropItemType; }

}  // namespace

// Tokens pass even with a full stack, since CollectDropItem never puts them on it.
void NaturalResourceCollectorSystem::HitDropItem(Ref<Entity> entity, Ref<Collider> other) {
    const Collector collector = entity->GetComponent<NaturalResourceCollectorComponent>();
    if (!other->CompareTag(Tags::dropItem) || !collector->canGetFromStorage) return;
    const Item drop = RecordOf<DropItemComponent>(other->GetSceneObject());
    if (!drop) return;
    if (IsFull(*collector) && TypeOfDrop(drop) != DropItemType::Token)
        ShowFullPopUp();
    else
        CollectDropItem(collector, drop);
}

// isCaptured makes a second touch of the same drop harmless. It is set only after the playable and
// release checks, so a drop refused there stays free and can be offered again by OfferMissedDrops.
void NaturalResourceCollectorSystem::CollectDropItem(Collector collector, Item drop) {
    if (drop->isCaptured) return;
    if (!gameStat->playable || collector->isRelease) {
        hasMissedDrops = true;
        return;
    }
    drop->isCaptured = true;
    if (TypeOfDrop(drop) != DropItemType::Token) collector->dropItems.push_back(drop);
    gameEvent->onCollectDropItem(drop, collector, Vec3{0});
    ShowCarriedCount(collector);
    // Checked after the push, so the drop that fills the last place already shows the message: at
    // a capacity of 10, the tenth one.
    if (IsFull(*collector)) ShowFullPopUp();
    gameEvent->onVibrate(HapticsType::Light);
    PlaySE(Tuning().popSoundClip);
}

void NaturalResourceCollectorSystem::OfferMissedDrops(Collector collector) {
    // The same conditions that made CollectDropItem refuse the drop. Waiting until they have
    // passed keeps the drop from being refused again straight away.
    if (!hasMissedDrops || !gameStat->playable || collector->isRelease) return;
    // Cleared before the trigger is switched, so that a drop missed anew during the switch can set
    // it again.
    hasMissedDrops = false;
    // Enabling a trigger reports what it already touches, so the player need not step off and back on.
    const Ref<Collider> trigger = collector->listener->Self().Get<Collider>();
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
}

void NaturalResourceCollectorSystem::ShowFullPopUp() { gameEvent->onShowPopUpUI(PopUpParameter{.text = "FULL"}); }

void NaturalResourceCollectorSystem::ShowCarriedCount(Collector collector) {
    gameEvent->onChangeStoneListCount(static_cast<int>(collector->dropItems.size()), collector->currentItemCapacity);
}

// The list of known items belongs to the save data, so each kind of drop is announced once and not
// again for every pick-up.
void NaturalResourceCollectorSystem::CheckIsFirstGetDropItem(Item drop) {
    if (std::ranges::count(saveData->knownItems, drop->attribute->id) > 0) return;
    saveData->knownItems.push_back(drop->attribute->id);
    gameEvent->onFirstGetStone(drop->attribute);
}

// Moves drops down after a delivery, from the given place upwards, so the lower ones choose their
// slots first. With five carried and index 2, places 2, 3 and 4 are visited; index 4 or more
// returns at once, and a negative index starts at 0. Drops of the delivered type stay where they
// are.
void NaturalResourceCollectorSystem::DropItemAdjustmentPosition(Collector collector, Item delivered, int index) {
    const std::vector<Item>& carried = collector->dropItems;
    if (index >= std::ssize(carried) - 1) return;
    for (size_t place = std::max(index, 0); place < carried.size(); ++place)
        if (TypeOfDrop(carried[place]) != TypeOfDrop(delivered)) Restack(collector, carried[place]);
}

/// Lets a drop fall into the lowest free slot. One that is still bouncing finds its own when it lands.
void NaturalResourceCollectorSystem::Restack(Collector collector, Item drop) {
    const Ref<Transform> transform = drop->owner->transform;
    if (!collector->bender->Holds(transform)) return;
    // Ended first, so that a movement still under way does not compete with the new slot.
    drop->flight.Stop();
    transform->SetParent(collector->bender->GetSceneObject());
    collector->bender->TryInsertToSlot(transform, true);
}

// Speeds between the two limits change nothing, so the stack keeps its present bend while the
// player speeds up or slows down.
void NaturalResourceCollectorSystem::OnCurrentMoveSpeedChanged(Ref<MoveComponent> move, float speed) {
    const Collector collector = move->owner->GetComponent<NaturalResourceCollectorComponent>();
    if (!collector || !collector->bender) return;
    if (speed > fullSpeed) {
        collector->bender->StopBendForceToB();
        collector->bender->SetBendForceToA();
    } else if (speed < restSpeed) {
        collector->bender->SetBendForceToB();
        collector->bender->StopBendForceToA();
    }
}

void NaturalResourceCollectorSystem::ChangeCoal() {
    const Collector player = PlayerCollector();
    if (!player) return;
    // Coal is gathered into its own list first, because the loop below erases from dropItems and
    // must not walk the list it shortens.
    std::vector<Item> coal;
    std::ranges::copy_if(player->dropItems, std::back_inserter(coal),
                         [](Item drop) { return TypeOfDrop(drop) == DropItemType::Coal; });
    if (coal.empty()) return;
    gameEvent->onRemoveDropItemList(coal);
    for (const Item& drop : coal) {
        std::erase(player->dropItems, drop);
        gameEvent->onRemovedEntity(drop->owner);
    }
    // Done after all coal is off the list, so only the drops that stay are moved, in their carried
    // order.
    for (const Item& drop : player->dropItems) Restack(player, drop);
    ShowCarriedCount(player);
}

}  // namespace Velmora
