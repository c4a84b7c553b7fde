/*
 * Drives the pads in two stages: the trigger handlers only note who stands where, and the update
 * acts on it. Stepping on sets `stayedCharacter`; stepping off merely queues the pad, and
 * `CheckExit` later clears the character. Meanwhile a machine pad takes coins until
 * `requireAmount` is used up and raises its storage, while the other kind opens the panel once per
 * stay. `upgradeActivateStayTime` is the latch for that: 0 or more means armed, -1 means spent.
 */
#include <algorithm>

#include "base/utility/view_base_calculator.h"
#include "ecs/collider_trigger_listener.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "model/components/player_input_component.h"
#include "model/components/storage_component.h"
#include "model/definitions/storage_type.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "systems/economy/upgrade_system.h"

namespace Velmora {
namespace {

using PadType = UpgradeAreaComponent::UpgradeTargetType;

constexpr float storageLevelUpTime = 0.5f;

// Both are needed: the tag, and a player input component on the collider's object.
bool IsPlayer(const Collider& collider) {
    return collider.Self().tag == Tags::player && RecordOf<PlayerInputCompoennt>(collider.GetSceneObject());
}

/// Null without a storage, and at its last level.
const LevelInfo* NextLevel(Ref<StorageComponent> storage) {
    if (!storage) return nullptr;
    // With 3 levels, level 1 gives the entry at index 2, and level 2 gives null because 3 is not
    // below 3. The pointer leads into the storage type's own vector.
    const std::vector<LevelInfo>& levels = storage->storageType->levelInfos;
    return storage->storageLevel + 1 < std::ssize(levels) ? &levels[storage->storageLevel + 1] : nullptr;
}

}  // namespace

void UpgradeSystem::SetupPad(Ref<Entity> entity) {
    const auto pad = entity->GetComponent<UpgradeAreaComponent>();
    if (!pad) return;
    if (pad->upgradeType == PadType::Machine) ShowPrice(*pad);
    // An owner that is already set means the handlers are in place, so a pad that spawns again
    // does not get them twice.
    if (!pad->listener->owner) {
        pad->listener->owner = entity;
        pad->listener->onTriggerEnter.Add(this, &UpgradeSystem::StepOn);
        pad->listener->onTriggerExit.Add(this, &UpgradeSystem::StepOff);
    }
    isClearQuest = IsRevealed(Tuning().upgradeFirstQuest);
    if (isClearQuest) return;
    // Shrunk and with its collider off, a hidden pad cannot be stepped on; `LookAtUpgradeArea`
    // reverses both.
    entity->transform->SetLocalScale(Vec3{0});
    pad->collider->SetEnabled(false);
}

// Also starts a new payment: `requireAmount` goes back to the full price of the next level. At the
// last level the price display is hidden and the amount is left alone.
void UpgradeSystem::ShowPrice(UpgradeAreaComponent& pad) {
    if (pad.targetUpgradeObject)
        pad.targetUpgradeStorage = pad.targetUpgradeObject->GetComponentRaw<StorageComponent>();
    const LevelInfo* next = NextLevel(pad.targetUpgradeStorage);
    pad.requireImage->Self().SetActive(next != nullptr);
    pad.requireText->Self().SetActive(next != nullptr);
    pad.groundRenderer->Self().SetActive(next != nullptr);
    if (!next) return;
    pad.requireText->text = ViewBaseCalculator::TranslateShortAmount(next->require);
    pad.requireAmount = next->require;
}

void UpgradeSystem::StepOn(Ref<Entity> padEntity, Ref<Collider> other) {
    if (!IsPlayer(*other)) return;
    const auto pad = padEntity->GetComponent<UpgradeAreaComponent>();
    // Coming back restarts the delay, and taking the pad out of the queue below cancels its
    // release.
    exitTimer = 0;
    pad->stayedCharacter = RecordOf<MoveComponent>(other->GetSceneObject());
    std::erase(leftPads, pad);
}

void UpgradeSystem::StepOff(Ref<Entity> padEntity, Ref<Collider> other) {
    // The pad keeps its character for now, so a short slip off the edge does not close the panel.
    if (IsPlayer(*other)) leftPads.push_back(padEntity->GetComponent<UpgradeAreaComponent>());
}

void UpgradeSystem::OnUpdate(float deltaTime) {
    // While play is halted, neither payments nor releases go on.
    if (!gameStat->playable) return;
    entityManager->Foreach<UpgradeAreaGroup>([&](UpgradeAreaGroup& pads) {
        StepPad(*pads.data1, deltaTime);
        CheckExit(deltaTime);
    });
}

void UpgradeSystem::StepPad(UpgradeAreaComponent& pad, float deltaTime) {
    if (!pad.stayedCharacter) return;
    // True once after a release or a bought level has set the time to 0 or more; reading it spends
    // it.
    const bool isFirstFrame = std::exchange(pad.upgradeActivateStayTime, -1) >= 0;
    if (pad.upgradeType == PadType::Machine)
        PayForMachine(pad, deltaTime);
    else if (isFirstFrame)
        gameEvent->onShowUpgradePanel();
}

void UpgradeSystem::PayForMachine(UpgradeAreaComponent& pad, float deltaTime) {
    const Ref<StorageComponent> storage = pad.targetUpgradeStorage;
    const LevelInfo* next = NextLevel(storage);
    if (!next || deltaTime <= 0) return;
    // At least a coin a frame, or a cheap level would never be paid for.
    const int share = std::max(1, TruncateToInt(static_cast<float>(next->require) * deltaTime / UPGRADE_CONSUMETIME));
    // A price of 200 and a frame of 0.05 s give a share of 10. With 7 still due at most 7 are
    // taken, and with 3 coins in hand only 3. The inner clamp keeps the upper bound from falling
    // below 0, which `std::clamp` requires.
    const int pay = std::clamp(gameEvent->getCurrencyCount(pad.currency), 0, Clamp(pad.requireAmount, 0, share));
    gameEvent->onDecreaseCurrency(pad.currency, pay);
    pad.requireAmount -= pay;
    if (pad.requireAmount > 0) {
        if (pay > 0) pad.requireText->text = std::to_string(pad.requireAmount);
        return;
    }

    // Raised before `ShowPrice`, which looks up the following level from it and sets the new
    // amount due.
    ++storage->storageLevel;
    if (storage->spawnAnimator) storage->spawnAnimator->Play("Spawn");
    ShowPrice(pad);
    gameEvent->onUpgradedStorage(storage);
    storage->state = StorageComponent::State::animated;
    // The lambda holds its own reference to the storage, as it runs after this call has ended.
    RunAfter(storageLevelUpTime, [storage] { storage->state = StorageComponent::State::idle; });
    pad.upgradeActivateStayTime = 0;
}

void UpgradeSystem::CheckExit(float deltaTime) {
    // The time runs from the last step on: leaving after 0.3 s waits another 0.7 s, leaving after
    // more than a second releases at the next check.
    if (exitTimer < EXIT_TIME) {
        exitTimer += deltaTime;
        return;
    }
    for (const Ref<UpgradeAreaComponent>& pad : std::exchange(leftPads, {})) {
        // A pad queued twice is released once, since the second entry finds no character.
        if (!pad || !pad->stayedCharacter) continue;
        pad->stayedCharacter = nullptr;
        pad->upgradeActivateStayTime = 0;
        gameEvent->onHideUpgradePanel();
    }
}

void UpgradeSystem::LookAtUpgradeArea(bool isUseTutorialArrow) {
    const Ref<Entity> entity = entityManager->GetFirst<UpgradeAreaGroup>();
    if (!entity) return;
    const Ref<SceneObject> pad = entity->sceneObject;
    if (std::exchange(isClearQuest, true)) {
        ShowToPlayer(pad);
    } else {
        ShowToPlayer(pad, PopInIE([pad](float scale) { pad->SetLocalScale(Vec3{scale}); }));
        // Only a pad that was hidden needs this; it can be stepped on from the start of the
        // pop-in.
        entity->GetComponent<UpgradeAreaComponent>()->collider->SetEnabled(true);
    }
    if (isUseTutorialArrow) GuidePlayerTo(pad);
}

}  // namespace Velmora
