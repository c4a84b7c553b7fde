// Shows the hint on walking until the player has walked for the first time.
#pragma once

#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

struct SwipeToMoveUIComponent;
struct TutorialSaveData;

class SwipeToMoveUISystem final : public AGameSystem {
public:
    explicit SwipeToMoveUISystem(std::shared_ptr<TutorialSaveData> saveData) : saveData(std::move(saveData)) {}

    void SetupEvents() override;

private:
    void ShowUI();
    void HideUI();

    std::shared_ptr<TutorialSaveData> saveData;
    Ref<SwipeToMoveUIComponent> component;
};

}  // namespace Velmora
