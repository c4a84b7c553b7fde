// The gate beside the drill. While the player stands in it, lifting the finger anywhere goes to the next floor or
// opens the map.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class Collider;

class NextFloorCanvasSystem final : public AGameSystem {
public:
    static constexpr const char* NEXT_FLOOR = "NEXT\nFLOOR";
    static constexpr const char* NEXT_MAP = "NEXT\nMAP";
    static constexpr const char* COMING_SOON = "COMING\nSOON";

    void SetupEvents() override;

private:
    using Gate = Ref<NextFloorCanvasComponent>;

    void OnSpawnedEntity(Ref<Entity> entity);
    static void ShowCanvas(Gate gate, NextMode mode);
    static void HideCanvas(Gate gate);
    void OnEnterNextFloorCanvas(Gate gate, Ref<Collider> other);
    void OnExitNextFloorCanvas(Gate gate, Ref<Collider> other);
    void Leave(Gate gate);
    void TryGoNextFloor(Gate gate);
};

}  // namespace Velmora
