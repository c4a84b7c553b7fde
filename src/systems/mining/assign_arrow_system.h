// Shows the arrow over the stone that the player is about to mine.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class AssignArrow;

class AssignArrowSystem final : public AGameSystem {
public:
    static constexpr float ASSIGN_ARROW_OFFSET_Y = 4;

    void SetupEvents() override;

private:
    void GenerateAssignArrow(Ref<Transform> target);
    void RemoveAssignArrow();

    Ref<AssignArrow> assignArrow;
};

}  // namespace Velmora
