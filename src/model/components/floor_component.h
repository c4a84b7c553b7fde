// The floor being played, and how far its gifts have come.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "model/definitions/floor_gift_threshold.h"

namespace Velmora {

class PostProcessVolume;
struct FloorDefinition;

struct FloorComponent : IComponent {
    Ref<PostProcessVolume> postProcessVolume;

    // Run-time state.
    Ref<FloorDefinition> floorDefinition;

    void Describe(Fields& fields) override { fields("postProcessVolume", postProcessVolume); }
};

struct GiftThresholdComponent : IComponent {
    struct GiftRuntimeData {
        FloorGift gift;
        bool isReceived = false;
    };

    // Run-time state.
    std::vector<GiftRuntimeData> giftRuntimeDatas;
};

struct FloorComponentGroup : ComponentGroupOf<FloorComponent> {};

}  // namespace Velmora
