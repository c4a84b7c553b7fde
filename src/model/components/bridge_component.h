// A broken bridge.
#pragma once

#include "base/fields.h"
#include "ecs/component_group.h"
#include "model/components/repairable.h"

namespace Velmora {

// Extends a repairable with the canvas for its repair and two flags for the progress, which start
// false and are not among the described fields.
class RepairCanvasBridge;

struct BridgeComponent : ARepairable {
    Ref<RepairCanvasBridge> repairCanvas;

    // Run-time state.
    bool isRepairStarted = false;
    bool isRepairComplete = false;

    // The base goes first, so a bridge also lists what every repairable has.
    void Describe(Fields& fields) override {
        ARepairable::Describe(fields);
        fields("repairCanvas", repairCanvas);
    }
};

struct BridgeGroup : ComponentGroupOf<BridgeComponent> {};

}  // namespace Velmora
