/*
 * Events from other systems make drops appear, move them onto a carrier and hand them in. Spawning
 * goes through SpawnAt, which resets a pooled entity; SpawnReady makes it collectable and
 * SpawnFromStone adds the bounce and the link to the stone. Picking up raises the held tally,
 * handing in raises the tally of handed-in pieces, and RemoveDropItemList afterwards lowers the
 * held tally and the stone's unpicked count. The tallies live in gameStat, the stone counts in
 * records, and exchangedKind carries the exchange over to drops still being laid out.
 */
#include "systems/mining/drop_item_system.h"

#include "engine/physics/collider.h"
#include "model/components/natural_resource_component.h"
#include "model/components/player_input_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/natural_resource_data.h"
#include "model/economy/currency_definition.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "model/utility/random_vectors.h"
#include "systems/framework/tween_system.h"
#include "views/world/drop_item_animator.h"

namespace Velmora {
namespace {

// This is the pause between two drops of a loaded stone: 20 drops take about one second to appear.
constexpr float reloadInterval = 0.05f;
constexpr float brokenStoneScatter = 0.5f;

/// Whether the item lies there to be picked up.
void SetReady(DropItemComponent& item, bool isReady) {
    // The collider and isEffect always change together here: a ready item has its collider on and
    // isEffect false. The effect object is optional.
    item.collider->SetEnabled(isReady);
    item.isEffect = !isReady;
    if (item.effect) item.effect->SetActive(isReady);
}

}  // namespace

DropItemSystem::Source::Source(const NaturalResourceComponent& stone)
    : kind(stone.naturalResourceData->dropItemAttribute),
      cell(stone.id),
      position(stone.owner->transform->Position()),
      popPosition(stone.itemPopPoint->Position()),
      isBroken(stone.durability <= 0) {}

void DropItemSystem::SetupEvents() {
    using Stone = Ref<NaturalResourceComponent>;
    gameEvent->onCollectSpawnDropItem.Add(
        this, [this](Stone stone, Ref<SceneObject> target) { SpawnFromStone(Source{*stone}, target); });
    // The caller gets the item as SpawnAt leaves it, with isEffect true and without the step that
    // makes it ready to be picked up.
    gameEvent->onDeliverySpawnDropItem.Add(
        this, [this](Ref<DropItemAttribute> kind, Vec3 position) { return SpawnAt(kind, position)->owner; });
    gameEvent->onCollectDropItem.Add(this, &DropItemSystem::CollectDropItem);
    gameEvent->onPutItemEffect.Add(this, [this](Item item, Ref<SceneObject> start, Vec3 end) {
        const Vec3 from = start->Position();
        item->owner->transform->SetParent({});
        BeginHandIn(item, from);
        StartFlight(item, PutItemIE(item, end));
    });
    gameEvent->onReleaseItemEffect.Add(this,
                                       [this](Item item, Ref<SceneObject> start, Ref<SceneObject> end, bool isRemain) {
                                           BeginHandIn(item, start->Position());
                                           StartFlight(item, ReleaseItemIE(item, end, isRemain));
                                       });
    gameEvent->onLoadDropItem.Add(this, [this](Stone stone, int count) {
        if (count > 0) StartSequence(LoadDropItemIE(Source{*stone}, count));
    });
    gameEvent->onEnforceGenerateDropItem.Add(this, [this](Stone stone) { SpawnFromStone(Source{*stone}, {}); });
    gameEvent->onRemoveDropItemList.Add(this, &DropItemSystem::RemoveDropItemList);
    // Held and handed-in pieces are added up, so 3 held and 5 handed in give 8. The sum stops at
    // the limit instead of overflowing.
    gameEvent->onCheckCollectDropItem.Add(this, [this](Ref<DropItemAttribute> kind) {
        return SaturatingAdd(gameStat->havingDropItem[kind], gameStat->sellDropItemCount[kind->id]);
    });
    gameEvent->onExchangeDropItems.Add(this, &DropItemSystem::ExchangeDropItems);
    gameEvent->onSpawnRandomDropItem.Add(this, &DropItemSystem::SpawnRandomDropItem);
    gameEvent->onEnforceSpawnDropItem.Add(this, &DropItemSystem::EnforceSpawnDropItem);
    gameEvent->onRemovedEntity.Add(this, [](Ref<Entity> entity) {
        const Item item = entity ? entity->GetComponent<DropItemComponent>() : nullptr;
        if (!item) return;
        // A flight left running would go on moving the entity after it has been removed, and
        // perhaps reused.
        item->flight.Stop();
        // Left where it was, it would go on blocking its slot.
        entity->transform->SetParent({});
    });
}

DropItemSystem::Item DropItemSystem::SpawnAt(Ref<DropItemAttribute> kind, Vec3 position) {
    const Ref<Entity> entity = TakeFromPool(kind->dropItemTemplate);
    const Item item = entity->GetComponent<DropItemComponent>();
    // The entity comes from the pool and may still carry the flight, flags, parent and scale of
    // its last use, so all of these are set anew.
    item->flight.Stop();
    item->attribute = kind;
    item->isEffect = true;
    item->isCaptured = item->isCollected = false;
    // MinusOne stands for a drop that belongs to no stone. SpawnFromStone and ExchangeDropItems
    // put in the real cell afterwards.
    item->parentResourceID = Vector2IntUtility::MinusOne;
    entity->transform->SetParent({});
    entity->transform->SetPosition(position);
    entity->transform->SetRotation(noRotation);
    entity->transform->SetLocalScale(kind->baseScale);
    // Raised last, so that listeners find the kind, flags and placement already set.
    gameEvent->onSpawnedEntity(entity);
    return item;
}

DropItemSystem::Item DropItemSystem::SpawnReady(Ref<DropItemAttribute> kind, Vec3 position) {
    const Item item = SpawnAt(kind, position);
    SetReady(*item, true);
    return item;
}

void DropItemSystem::SpawnFromStone(const Source& source, Ref<SceneObject> target) {
    const Item item = SpawnReady(source.kind, source.popPosition);
    // This has to follow the spawn, which resets the cell to MinusOne. Without the cell, picking
    // the drop up could not lower the count of its stone.
    item->parentResourceID = source.cell;
    // A given target wins. Otherwise a broken stone scatters its drop around its own position,
    // while a standing one throws it one unit toward the player, ignoring height. With the stone
    // at (0, 0, 0) and the player at (3, 1, 4), the flat direction (3, 0, 4) has length 5, so the
    // drop lands at (0.6, 0, 0.8).
    Vec3 landing = source.position;
    if (target)
        landing = target->Position();
    else if (source.isBroken)
        landing += CalculateSupportDatas::GetRandomizeVectorXZ() * brokenStoneScatter;
    else
        landing += Normalized(WithY(PlayerPosition() - source.position, 0));
    item->dropItemAnimator->PlayAnimationBounce(landing);
}

// The source is taken by value because the routine goes on after the event handler has returned,
// and because its kind may be changed on the way.
Routine DropItemSystem::LoadDropItemIE(Source source, int count) {
    for (int drop = 0; drop < count; ++drop) {
        // The quota may be met while the drops are still being laid out.
        if (exchangedKind && source.kind->dropItemType == DropItemType::Coal) source.kind = exchangedKind;
        SpawnFromStone(source, {});
        co_await TweenSystem::WaitTime(reloadInterval);
    }
}

void DropItemSystem::ExchangeDropItems(Ref<DropItemAttribute> kind) {
    // Set before the lying coal is replaced, so that a LoadDropItemIE still running also lays out
    // the new kind from its next drop on.
    exchangedKind = kind;
    // The coal is gathered first and replaced afterwards, because spawning and removing entities
    // inside Foreach would change what is being walked through. Captured coal and coal whose stone
    // has no record are left as they are.
    std::vector<Item> lyingCoal;
    entityManager->Foreach<DropItemGroup>([&](DropItemGroup& group) {
        const Item item = group.data1;
        if (item->attribute->dropItemType == DropItemType::Coal && !item->isCaptured &&
            records.Find(item->parentResourceID))
            lyingCoal.push_back(item);
    });
    for (const Item& coal : lyingCoal) {
        // The new item takes over the cell of the old one, so the unpicked count of the stone
        // stays right without being touched: one drop goes and one comes. Its height is set to 0,
        // whatever that of the coal was.
        SpawnReady(kind, WithY(coal->owner->transform->Position(), 0))->parentResourceID = coal->parentResourceID;
        gameEvent->onRemovedEntity(coal->owner);
    }
}

void DropItemSystem::SpawnRandomDropItem(Ref<SceneObject> around) {
    const auto& kinds = Tuning().dropItemAttributes;
    if (kinds.empty()) return;
    const Ref<DropItemAttribute> kind = kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    SpawnReady(kind, around->Position() + CalculateSupportDatas::GetRandomizeVectorXZ() * DROP_MAX_RANGE);
}

// An unknown id does nothing, and neither does a count of zero or less. The items appear at the
// player's position without a bounce and belong to no stone.
void DropItemSystem::EnforceSpawnDropItem(const std::string& id, int count) {
    const auto& kinds = Tuning().dropItemAttributes;
    const auto kind = std::ranges::find_if(kinds, [&](Ref<DropItemAttribute> each) { return each->id == id; });
    if (kind == kinds.end()) return;
    for (int drop = 0; drop < count; ++drop) SpawnReady(*kind, PlayerPosition());
}

// Without a player the origin is used.
Vec3 DropItemSystem::PlayerPosition() const { return Player() ? Player()->entity->transform->Position() : Vec3{0}; }

void DropItemSystem::CollectDropItem(Item item, Collector collector, Vec3 /*offset*/) {
    item->owner->transform->SetParent(collector->stockingPoint);
    item->dropItemAnimator->StopAnimation();
    // With the collider off, the item cannot be picked up a second time while it flies.
    SetReady(*item, false);
    // A token is turned into currency at once and never enters the held tally.
    if (item->attribute->dropItemType == DropItemType::Token) return CollectToken(item, collector->stockingPoint);

    StartFlight(item, CollectDropItemIE(item, collector));
    gameStat->havingDropItem.SetElement(item->attribute, gameStat->havingDropItem[item->attribute] + 1);
    gameEvent->onSetupStoneList(gameStat->havingDropItem);
    gameEvent->onCheckFirstGetDropItem(item);
}

void DropItemSystem::CollectToken(Item token, Ref<Transform> target) {
    const auto& currencies = Tuning().currencyDefinitions;
    const auto currency =
        std::ranges::find_if(currencies, [](Ref<CurrencyDefinition> each) { return each->id == FixedIds::token; });
    if (currency == currencies.end()) return;
    // Together with the payment, or leaving during the flight would lay the token out again.
    LowerUnpickedCount(*token);
    gameEvent->onIncreaseCurrency(*currency, token->attribute->price);
    StartFlight(token, CollectTokenIE(token, target));
}

// Shared by both ways of handing in. The handed-in tally rises here, at the start of the flight,
// while the held tally falls in RemoveDropItemList. The scale is restored because stacking has set
// it to 1.
void DropItemSystem::BeginHandIn(Item item, Vec3 start) {
    const std::string& id = item->attribute->id;
    gameStat->sellDropItemCount.SetElement(id, SaturatingAdd(gameStat->sellDropItemCount[id], 1));
    item->dropItemAnimator->StopBounce();
    item->owner->transform->SetPosition(start);
    item->owner->transform->SetLocalScale(item->attribute->baseScale);
}

void DropItemSystem::RemoveDropItemList(const std::vector<Item>& items) {
    for (const Item& item : items) {
        // Coal on its way into the drill is listed again when the quota is met in that moment.
        if (!item || std::exchange(item->isCollected, true)) continue;
        // A kind without an entry in the tally has nothing to lower.
        if (auto* held = gameStat->havingDropItem.GetElement(item->attribute)) --held->value;
        gameEvent->onSetupStoneList(gameStat->havingDropItem);
        LowerUnpickedCount(*item);
    }
}

void DropItemSystem::LowerUnpickedCount(const DropItemComponent& item) {
    // Drops that belong to no stone, or whose stone has no record, are passed over.
    if (const StoneRecords::Record record = records.Find(item.parentResourceID)) --record->unpickedDropCount;
}

}  // namespace Velmora
