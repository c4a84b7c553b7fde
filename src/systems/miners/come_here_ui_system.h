// Shows the whistle from the first time that a miner was put to work, and passes its presses on.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

struct ComeHereUIComponent;
struct TutorialSaveData;

class ComeHereUISystem final : public AGameSystem {
public:
    explicit ComeHereUISystem(std::shared_ptr<TutorialSaveData> saveData) : saveData(std::move(saveData)) {}

    void SetupEvents() override;

private:
    void Setup();

    std::shared_ptr<TutorialSaveData> saveData;
    Ref<ComeHereUIComponent> component;
};

}  // namespace Velmora
