/*
 * Keeps three things in step: the saved stock, the player's aim box and the button that places a
 * charge. Trigger callbacks maintain two lists on the collector: stones inside the aim box, which
 * decide whether the button is on, and obstacles at the put point, which decide where the charge
 * lands. Placing hands a pooled entity over through `onGenerateExplosiveItem`, then lowers the
 * count and clears the range list.
 */
#include "systems/items/explosive_item_collector_system.h"

#include "ecs/collider_trigger_listener.h"
#include "model/components/explosive_components.h"
#include "model/components/natural_resource_component.h"
#include "model/components/player_input_component.h"
#include "model/definitions/explosive_item_attribute.h"
#include "model/game_constants.h"
#include "model/haptics_type.h"
#include "model/resources_data.h"
#include "model/save/player_in_game_save_data.h"
#include "model/save/player_save_data.h"

namespace Velmora {
namespace {

constexpr float saleDelay = 10;

// An object is listed once however many enter calls name it.
void AddOnce(std::vector<Ref<SceneObject>>& list, Ref<SceneObject> object) {
    if (std::ranges::find(list, object) == list.end()) list.push_back(object);
}

}  // namespace

void ExplosiveItemCollectorSystem::SetupEvents() {
    using Self = ExplosiveItemCollectorSystem;
    gameEvent->onPutUpExplosiveItem.Add(this, &Self::PutUpExplosiveItem);
    gameEvent->onAddExplosiveItemCount.Add(this, &Self::AddItemCount);
    gameEvent->onChangeCurrentExplosiveItem.Add(this, &Self::ChangeCurrentExplosiveItem);
    gameEvent->getExplosiveCount.Set(this, &Self::GetExplosiveCount);
    gameEvent->onSpawnedEntity.Add(this, &Self::OnSpawnedEntity);
    gameEvent->onRemovedEntity.Add(this, &Self::OnRemovedEntity);
    gameEvent->onChangePlayable.Add(this, &Self::ChangePlayable);
    gameEvent->onShowExplosiveUIFromTNTBox.Add(this, &Self::ShowUI);
}

void ExplosiveItemCollectorSystem::SystemSetupBeforeStart() {
    // Not when the player is announced: the canvas comes after that.
    const auto collector = PlayerCollector();
    if (!collector || saveData->items.empty()) return;
    // Only the first record is restored as the selected kind. Others stay in the save and are
    // found by id when needed.
    const ExplosiveItemSaveData& stock = *saveData->items.front();
    for (const Ref<ExplosiveItemAttribute>& kind : Tuning().explosiveItemAttributeList) {
        if (kind->id != stock.id) continue;
        ChangeCurrentExplosiveItem(collector, kind);
        gameEvent->onUpdateExplosiveUI(stock.count);
        if (tutorialSaveData->hasGotExplosiveOnce) gameEvent->onShowExplosiveUI(stock.count);
    }
    // Starts switched off; `CheckInRangeResource` turns it on when a stone comes into range.
    gameEvent->onDisableExplosiveButton();
}

void ExplosiveItemCollectorSystem::OnUpdate(float) {
    entityManager->Foreach<ExplosiveItemCollectorGroup>([this](ExplosiveItemCollectorGroup& group) {
        SceneObject& aimBox = group.data1->collider->Self();
        // Snapped to the floor tile, so the box jumps from tile to tile instead of gliding along
        // with the player.
        const Vec3 aim = gameEvent->getFloorTilePos(group.data1->itemPutPoint->Position()) + 0.1f * Axis::up;
        // The position is written only when it differs, so the box is left at rest while the aim
        // stays on one tile.
        if (aimBox.Position() != aim) aimBox.SetPosition(aim);
    });
}

Ref<ExplosiveItemCollectorComponent> ExplosiveItemCollectorSystem::PlayerCollector() const {
    const auto player = Player();
    return player ? player->entity->GetComponent<Collector>() : nullptr;
}

void ExplosiveItemCollectorSystem::OnSpawnedEntity(Ref<Entity> entity) {
    const auto collector = entity->GetComponent<Collector>();
    // The listener's owner doubles as the mark that the collector is set up. An entity announced
    // again is skipped, or its callbacks would be subscribed twice.
    if (collector && !collector->triggerListener->owner) SetupCollider(collector);
}

void ExplosiveItemCollectorSystem::SetupCollider(Ref<Collector> collector) {
    using Self = ExplosiveItemCollectorSystem;
    // Carried by the player, the box would slide and turn off its tile in every physics step.
    collector->collider->Self().SetParent(nullptr);
    collector->collider->Self().SetRotation(noRotation);
    // Raised by half its height, so the box stands on its origin: with a height of 3 it reaches
    // from 0 to 3.
    collector->collider->SetCenter({0, HEIGHT / 2, 0});

    collector->triggerListener->owner = collector->owner;
    collector->triggerListener->onTriggerEnter.Add(this, &Self::CheckInRangeResource);
    collector->triggerListener->onTriggerExit.Add(this, &Self::CheckOutRangeResource);
    collector->frontTriggerListener->owner = collector->owner;
    collector->frontTriggerListener->onTriggerEnter.Add(this, &Self::CheckHitResource);
    collector->frontTriggerListener->onTriggerExit.Add(this, &Self::CheckExitResource);
}

void ExplosiveItemCollectorSystem::ChangeCurrentExplosiveItem(Ref<Collector> collector,
                                                              Ref<ExplosiveItemAttribute> kind) {
    collector->currentExplosiveItem = kind;
    // The same width that `ExplosiveItemSystem::SetUp` gives the placed charge, so the aim box
    // previews the blast.
    collector->collider->SetSize({kind->BlastWidth(), HEIGHT, kind->BlastWidth()});
}

void ExplosiveItemCollectorSystem::CheckInRangeResource(Ref<Entity> owner, Ref<Collider> other) {
    if (!gameStat->playable || !other->CompareTag(Tags::stone)) return;
    const auto stone = RecordOf<NaturalResourceComponent>(other->GetSceneObject());
    // A stone already caught by a placed charge doesn't count, or the button would offer a second
    // charge for it.
    if (!stone || stone->state == NaturalResourceComponent::State::InExplosiveRange) return;
    const auto collector = owner->GetComponent<Collector>();
    AddOnce(collector->withinRangeObjectList, other->GetSceneObject());
    EnableUIButton(collector);
}

void ExplosiveItemCollectorSystem::CheckOutRangeResource(Ref<Entity> owner, Ref<Collider> other) {
    // There is no tag or playable check on the way out: `LeaveRange` ignores what was never
    // listed, and a listed stone has to go even while play is halted.
    LeaveRange(*owner->GetComponent<Collector>(), other->GetSceneObject());
}

void ExplosiveItemCollectorSystem::CheckHitResource(Ref<Entity> owner, Ref<Collider> other) {
    // Walls count here as well as stones, since either can block the put point. The list is only
    // gathered; `PutUpExplosiveItem` asks whether it is empty.
    if (other->CompareTag(Tags::stone) || other->CompareTag(Tags::wall))
        AddOnce(owner->GetComponent<Collector>()->hitPutPointObjectList, other->GetSceneObject());
}

void ExplosiveItemCollectorSystem::CheckExitResource(Ref<Entity> owner, Ref<Collider> other) {
    std::erase(owner->GetComponent<Collector>()->hitPutPointObjectList, other->GetSceneObject());
}

// Takes a removed stone out of both lists without relying on an exit callback. Left in, it would
// keep the button on or the put point blocked.
void ExplosiveItemCollectorSystem::OnRemovedEntity(Ref<Entity> entity) {
    if (!entity || !entity->GetComponent<NaturalResourceComponent>()) return;
    entityManager->Foreach<ExplosiveItemCollectorGroup>([&](ExplosiveItemCollectorGroup& group) {
        LeaveRange(*group.data1, entity->sceneObject);
        std::erase(group.data1->hitPutPointObjectList, entity->sceneObject);
    });
}

void ExplosiveItemCollectorSystem::LeaveRange(Collector& collector, Ref<SceneObject> stone) {
    // Signals only when this erase emptied the list. An object that wasn't listed changes nothing
    // and stays silent.
    if (std::erase(collector.withinRangeObjectList, stone) > 0 && collector.withinRangeObjectList.empty())
        gameEvent->onDisableExplosiveButton();
}

void ExplosiveItemCollectorSystem::EnableUIButton(Ref<Collector> collector) {
    if (!collector || !collector->currentExplosiveItem || collector->withinRangeObjectList.empty()) return;
    // A count of 0 is sent too; placing is then refused in `PutUpExplosiveItem`.
    if (const auto stock = FindById(saveData->items, collector->currentExplosiveItem->id))
        gameEvent->onEnableExplosiveButton(stock->count);
}

void ExplosiveItemCollectorSystem::ChangePlayable(bool isPlayable) {
    // Stones that stayed in the list bring the button back without a new enter callback.
    if (isPlayable)
        EnableUIButton(PlayerCollector());
    else
        gameEvent->onDisableExplosiveButton();
}

void ExplosiveItemCollectorSystem::PutUpExplosiveItem(Ref<Collector> collector) {
    if (!gameStat->playable || !collector->currentExplosiveItem) return;
    const auto stock = FindById(saveData->items, collector->currentExplosiveItem->id);
    // Refused before anything is taken from the pool or announced.
    if (!stock || stock->count <= 0) return;

    const Ref<Entity> explosive = TakeFromPool(Tuning().explosiveItemTemplate);
    const bool isBlocked = !collector->hitPutPointObjectList.empty();
    // With an obstacle at the put point, the charge goes to the player's own position instead of
    // into the obstacle.
    const Vec3 putPoint = (isBlocked ? collector->owner->transform : collector->itemPutPoint)->Position();
    // `ExplosiveItemSystem::SetUp` reads the kind from the collector, so `currentExplosiveItem`
    // must still be set here.
    gameEvent->onGenerateExplosiveItem(explosive->GetComponent<ExplosiveItemComponent>(), collector, putPoint);
    gameEvent->onVibrate(HapticsType::Tiny);
    PlaySE(Tuning().explosiveSettingSoundClip, explosive->sceneObject);

    gameEvent->onUpdateExplosiveUI(--stock->count);
    // Emptied by hand, because the stones are still inside the box. Their later exits find nothing
    // to erase and send no signal.
    collector->withinRangeObjectList.clear();
    gameEvent->onDisableExplosiveButton();

    // The flag is set only after this test, so using up the stock with the very first charge
    // brings no sale. Running out with a later one does, after `saleDelay`.
    if (tutorialSaveData->hasPlacedExplosiveOnce && stock->count <= 0)
        RunAfter(saleDelay, [this] {
            if (Tuning().explosivePriceOff) gameEvent->onStartPriceOff(Tuning().explosivePriceOff);
        });
    tutorialSaveData->hasPlacedExplosiveOnce = true;
}

void ExplosiveItemCollectorSystem::AddItemCount(Ref<ExplosiveItemAttribute> kind, int count) {
    auto stock = FindById(saveData->items, kind->id);
    if (!stock) stock = saveData->items.emplace_back(std::make_shared<ExplosiveItemSaveData>(kind->id));
    // Saturating, so a large grant on top of a large stock stops at the limit instead of wrapping
    // to a negative count, which would read as empty.
    stock->count = SaturatingAdd(stock->count, count);
    tutorialSaveData->hasGotExplosiveOnce = true;
    gameEvent->onShowExplosiveUI(stock->count);
    gameEvent->onUpdateExplosiveUI(stock->count);
    // The kind just received becomes the selected one, even if another was in use.
    if (const auto collector = PlayerCollector()) ChangeCurrentExplosiveItem(collector, kind);
}

int ExplosiveItemCollectorSystem::GetExplosiveCount(Ref<ExplosiveItemAttribute> kind) {
    const auto stock = kind ? FindById(saveData->items, kind->id) : nullptr;
    // A null kind and a kind without a record both count as 0, so `ShowUI` can ask before any kind
    // is selected.
    return stock ? stock->count : 0;
}

void ExplosiveItemCollectorSystem::ShowUI() {
    const auto collector = PlayerCollector();
    if (!collector) return;
    const int count = GetExplosiveCount(collector->currentExplosiveItem);
    gameEvent->onShowExplosiveUI(count);
    gameEvent->onShowExplosiveAddPanel(count);
}

}  // namespace Velmora
