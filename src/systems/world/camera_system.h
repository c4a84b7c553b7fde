// Keeps the camera at a fixed offset from the player. For other systems it flies to an object and back, shakes, and
// tells whether a point is on screen.
#pragma once

#include <deque>
#include <functional>

#include "systems/framework/game_system.h"

namespace Velmora {

class CameraSystem final : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float FOCUS_DURATION_MIN = 0.35f, FOCUS_DURATION_MAX = 0.85f;
    static constexpr float FOCUS_DISTANCE_MIN = 10, FOCUS_DISTANCE_MAX = 35;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    static float GetFocusMoveDuration(Vec3 offset, Ref<SceneObject> target);
    /// From -1 to 1.
    static float GetPerlinNoiseValue(float offset, float speed, float time);
    static bool IsAngleOfView(Vec3 position);

private:
    struct Focus {
        Vec3 offset;
        Ref<SceneObject> target;
        Routine atTarget;
        std::function<void()> onFinished;
    };

    void SetCamera(Ref<CameraFollowerComponent> follower, Ref<Camera> camera);
    void CameraMoveFunc_FollowTarget(const CameraFollowerComponent& follower) const;
    void FocusCamera(Ref<CameraFollowerComponent> follower, Ref<SceneObject> target, Routine atTarget,
                     std::function<void()> onFinished);
    Routine FocusCameraIE(Focus focus);
    /// Reads the target's position anew in each step. The camera stays where it is once the target is gone.
    Routine FlyTo(Ref<SceneObject> target, Vec3 offset, float duration);
    /// Takes play away for as long as the camera is not on the player. A menu or a pop-up that closes on the way
    /// gives it back, and the player would walk off a screen that shows something else. Called in every step of a
    /// visit, which runs before the touches steer him.
    void HoldPlay();
    void StartNextFocus();
    void StartCameraShake(float time);
    Routine CameraShakeEffectIE(float time);

    /// Either suspends the follow.
    bool isEffect = false, isForce = false;
    /// A menu opened during the focus, and will give the controls back itself.
    bool isBlockedMeanwhile = false;
    /// The player, or the target of the running focus. A shake is centred on it.
    Ref<SceneObject> targetObject;
    /// The running focus comes first. The others wait their turn, or they would fight over the camera.
    std::deque<Focus> focuses;
};

}  // namespace Velmora
