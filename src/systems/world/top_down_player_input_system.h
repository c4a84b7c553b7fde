// Steers the player: the way from where the finger landed to where it is, as the camera sees it, is the way to run.
#pragma once

#include <memory>
#include <optional>

#include "systems/framework/game_system.h"

namespace Velmora {

struct TutorialSaveData;

class TopDownPlayerInputSystem final : public AGameSystem {
public:
    explicit TopDownPlayerInputSystem(std::shared_ptr<TutorialSaveData> saveData) : saveData(std::move(saveData)) {}

    void SetupEvents() override;

private:
    void MoveInputStart(Vec3 point) { touchPos = point; }
    void MoveInput(Vec3 point);
    void MoveInputEnd(Vec3 point);
    void MoveInputCancel(Vec3 point);
    void SetDirection(Vec3 direction);

    /// Empty for a finger that landed before this scene began.
    std::optional<Vec3> touchPos;
    std::shared_ptr<TutorialSaveData> saveData;
};

}  // namespace Velmora
