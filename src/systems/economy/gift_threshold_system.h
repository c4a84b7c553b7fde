// Hands out the floor's gifts as the delivered coal reaches their shares of the quota. They are offered one at a time,
// and only while nothing else has the screen.
#pragma once

#include <deque>
#include <memory>

#include "systems/framework/game_system.h"

namespace Velmora {

struct GiftThresholdComponent;

class GiftThresholdSystem final : public AGameSystem, public IUpdateSystem {
public:
    explicit GiftThresholdSystem(std::shared_ptr<FloorSaveData> saveData) : saveData(std::move(saveData)) {}

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSpawnedEntity(Ref<Entity> entity);
    void CheckGiftThreshold(int currentCoal, int maxCoal);
    void OfferNextGift();

    std::shared_ptr<FloorSaveData> saveData;
    Ref<GiftThresholdComponent> component;
    /// The indices of the gifts that were reached and not yet offered.
    std::deque<int> waiting;
    /// Seconds before the next may be offered.
    float pause = 0;
};

}  // namespace Velmora
