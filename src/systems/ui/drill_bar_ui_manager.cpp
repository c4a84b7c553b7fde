/*
 * Prepares the drill bar from the current and the next floor, then feeds it the amounts that
 * arrive by event. The last amounts are kept, so that the bar and the announcement may come in
 * either order.
 */
#include "systems/ui/drill_bar_ui_manager.h"

#include "model/components/hud_components.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_gift_threshold.h"
#include "views/hud/drill_bar_canvas.h"

namespace Velmora {
namespace {

// Turns each gift into a count that depends on the floor's coalNorma, in the order of the gifts. A
// floor without a giftThreshold yields an empty list.
std::vector<int> GetGiftThresholds(const FloorDefinition& floor) {
    std::vector<int> thresholds;
    if (floor.giftThreshold)
        for (const FloorGift& gift : floor.giftThreshold->gifts)
            thresholds.push_back(gift.GetThresholdCount(floor.coalNorma));
    return thresholds;
}

}  // namespace

void DrillBarUIManager::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &DrillBarUIManager::OnSpawnedEntity);
    gameEvent->onChangeDrillBarAmount.Add(this, &DrillBarUIManager::ChangeAmount);
}

void DrillBarUIManager::OnSpawnedEntity(Ref<Entity> entity) {
    const auto holder = entity->GetComponent<DrillBarUIManagerComponent>();
    if (!holder) return;
    component = holder;
    SetupCanvas();
    // Must follow SetupCanvas, which ends by hiding the bar; replayed earlier, the amounts would
    // be hidden again.
    if (amounts) ChangeAmount(amounts->current, amounts->max, amounts->totalDeliveredCount);
}

void DrillBarUIManager::SetupCanvas() {
    const Ref<FloorDefinition> current = gameEvent->getCurrentFloorDefinition();
    component->canvas->SetupUI(GetGiftThresholds(*current), current->coalNorma,
                               gameEvent->getNextFloorDefinition()->icon);
    component->canvas->HideUI();
}

void DrillBarUIManager::ChangeAmount(int current, int max, int totalDeliveredCount) {
    // Stored before the test for the component, otherwise amounts announced too early would be
    // lost.
    amounts = {current, max, totalDeliveredCount};
    if (!component) return;
    component->canvas->ShowUI();
    component->canvas->UpdateUI(current, max, totalDeliveredCount);
}

}  // namespace Velmora
