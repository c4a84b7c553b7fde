// Shows the current quest on the quest bar.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

struct QuestUIComponent;

class QuestUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void ShowUI(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData> progress);
    void UpdateUI(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData> progress);
    void ClearUI(Ref<AMissionDefinition> quest, std::shared_ptr<AMissionSaveData>);

    // Filled by a spawn event. The show, update, clear and hide events all draw through it, so
    // they must come after that spawn.
    Ref<QuestUIComponent> component;
};

}  // namespace Velmora
