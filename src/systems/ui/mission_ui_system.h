// The logic of the mission menu: when its button shows, what its tabs list, and passing its claims on.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

struct FloorGroupListSaveData;
struct MissionMenuDelegates;
struct MissionUIComponent;

class MissionUISystem final : public AGameSystem, public IPreUpdateSystem {
public:
    static constexpr int CLEAR_QUEST_COUNT_TO_SHOW_BUTTON = 11;

    explicit MissionUISystem(std::shared_ptr<FloorGroupListSaveData> floorGroupListSaveData);

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;

    // The menu closes at midnight ahead of the updates, so that its last claims reach the set that is about to go.
    void StartPreUpdate() override { CloseAtMidnight(); }
    void OnPreUpdate(float) override {}
    bool IsFinishedPreUpdate() override { return true; }

private:
    MissionMenuDelegates MakeDelegates();
    bool CanShowButton(int clearedQuestCount) const;
    bool HasClaimedEverything() const;
    void CloseAtMidnight();
    void PlayClick() const;

    std::shared_ptr<FloorGroupListSaveData> floorGroupListSaveData;
    Ref<MissionUIComponent> component;
};

}  // namespace Velmora
