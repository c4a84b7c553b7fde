#include "systems/framework/delivery.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "model/components/drop_item_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/game_constants.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"

namespace Velmora {

DeliveryPacing::DeliveryPacing(const ResourcesData& tuning, size_t itemCount) {
    const float share = 1.0f / static_cast<float>(std::max<size_t>(itemCount, 1));
    waitTime = std::max(share, tuning.itemPutMinWaitTime);
    oneShotCount = std::max(1, FloorToInt(tuning.itemPutSeparateTime / share));
}

Routine DeliveryPacing::AfterItem() {
    if (beatCount++ < oneShotCount) co_return;
    beatCount = 0;
    for (float timer = 0; timer < waitTime && waited < timeLimit;) {
        timer += TweenSystem::timeInFrame;
        waited += TweenSystem::timeInFrame;
        co_await NextFrame();
    }
}

Vec3 GetStoragePoint(Vec3 scale, Vec3Int storageSize, int count, Vec3 offset) {
    const int columns = std::max(1, storageSize.x);
    const int rows = std::max(1, storageSize.z);
    const Vec3 cell(count % columns, count / (columns * rows), count / columns % rows);
    return offset + scale * (cell + 0.5f - Vec3(columns, 0, rows) / 2.0f);
}

Vec3 StorageGrid::NextPlace(const DropItemAttribute& kind) {
    cellSize = glm::max(cellSize, kind.baseScale * kind.colliderScale);
    return GetStoragePoint(cellSize, size, count++, offset);
}

std::vector<Ref<DropItemComponent>> ItemsOfType(std::vector<Ref<DropItemComponent>> items, DropItemType type) {
    std::erase_if(items, [type](Ref<DropItemComponent> item) { return item->attribute->dropItemType != type; });
    return items;
}

Ref<NaturalResourceCollectorComponent> CarrierReadyToDeliver(Ref<Collider> collider) {
    if (collider->Self().tag != Tags::player) return {};
    const auto carrier = RecordOf<NaturalResourceCollectorComponent>(collider->GetSceneObject());
    return carrier && !carrier->dropItems.empty() && !carrier->isRelease ? carrier : nullptr;
}

}  // namespace Velmora
