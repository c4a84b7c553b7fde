/*
 * Places the main camera, by one of three writers: the follow in each update, a queued focus
 * visit, or a shake. A visit and a shake each raise a flag that stops the follow until their
 * sequence ends. Visits run one at a time from a queue, and each flies out, steps the caller's
 * routine at the target, flies home and starts the next. They also hold play back, and give it
 * back only if nothing else took it in the meantime.
 */
#include "systems/world/camera_system.h"

#include <glm/gtc/noise.hpp>

#include "base/log.h"
#include "engine/input/screen.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "model/components/player_input_component.h"
#include "model/resources_data.h"
#include "systems/framework/tween_system.h"

namespace Velmora {
namespace {

constexpr float shakeLunge = 5;

SceneObject& MainCamera() { return Camera::Main()->Self(); }

}  // namespace

void CameraSystem::SetupEvents() {
    gameEvent->onSetCamera.Add(this, &CameraSystem::SetCamera);
    gameEvent->onFocusCamera.Add(this, &CameraSystem::FocusCamera);
    gameEvent->onStartShakeCamera.Add(this, &CameraSystem::StartCameraShake);
    gameEvent->onIsAngleOfView.Add(this, &CameraSystem::IsAngleOfView);
    // Hears this system's own changes of play too, which is why HoldPlay clears the flag after
    // raising the event.
    gameEvent->onChangePlayable.Add(this, [this](bool isPlayable) { isBlockedMeanwhile = !isPlayable; });
}

void CameraSystem::SetCamera(Ref<CameraFollowerComponent> follower, Ref<Camera> camera) {
    // Releases every follower first, so that only the new one moves a camera in OnUpdate.
    entityManager->Foreach<CameraFollowerGroup>([](CameraFollowerGroup& group) {
        group.data1->followCamera = nullptr;
        group.data1->followCameraTransform = nullptr;
    });
    follower->followCamera = camera;
    follower->followCameraTransform = camera->GetSceneObject();
    targetObject = follower->owner->sceneObject;
    CameraMoveFunc_FollowTarget(*follower);
}

void CameraSystem::OnUpdate(float) {
    entityManager->Foreach<CameraFollowerGroup>([this](CameraFollowerGroup& group) {
        if (group.data1->followCamera) CameraMoveFunc_FollowTarget(*group.data1);
    });
}

void CameraSystem::CameraMoveFunc_FollowTarget(const CameraFollowerComponent& follower) const {
    if (isEffect || isForce) return;
    follower.followCameraTransform->SetPosition(follower.owner->transform->Position() + follower.offset);
}

Routine CameraSystem::FlyTo(Ref<SceneObject> target, Vec3 offset, float duration) {
    // The start is read once, when the flight is created, while the target is read in each step,
    // so a moving target is still met at the end.
    return TweenSystem::Tween(duration, [this, target, offset, start = MainCamera().Position()](float progress) {
        HoldPlay();
        if (!target) return;
        MainCamera().SetPosition(Lerp(start, target->Position() + offset, glm::smoothstep(0.0f, 1.0f, progress)));
    });
}

void CameraSystem::HoldPlay() {
    // Does nothing while play is already off, so a block set by someone else keeps its flag.
    if (!gameStat->playable) return;
    gameEvent->onChangePlayable(false);
    // Taken by the visit, which gives it back.
    isBlockedMeanwhile = false;
}

float CameraSystem::GetFocusMoveDuration(Vec3 offset, Ref<SceneObject> target) {
    const float distance = target ? Distance(MainCamera().Position(), target->Position() + offset) : 0;
    // A target 22.5 away lies halfway between 10 and 35, so the flight takes 0.6 seconds, halfway
    // between 0.35 and 0.85.
    return Lerp(FOCUS_DURATION_MIN, FOCUS_DURATION_MAX, InverseLerp(FOCUS_DISTANCE_MIN, FOCUS_DISTANCE_MAX, distance));
}

void CameraSystem::FocusCamera(Ref<CameraFollowerComponent> follower, Ref<SceneObject> target, Routine atTarget,
                               std::function<void()> onFinished) {
    // The offset is copied here, so a later change to the follower does not reach a waiting visit.
    focuses.push_back({follower->offset, target, std::move(atTarget), std::move(onFinished)});
    // The running visit stays in the queue until it is over, so a size of 1 means that none was
    // running.
    if (focuses.size() == 1) StartNextFocus();
}

void CameraSystem::StartNextFocus() {
    if (!focuses.empty()) StartSequence(FocusCameraIE(focuses.front()));
}

Routine CameraSystem::FocusCameraIE(Focus focus) {
    // Behind a menu nobody would see it.
    while (!gameStat->playable) co_await NextFrame();
    // Raised only after the wait, so the camera goes on following the player behind an open menu.
    isForce = true;
    HoldPlay();
    targetObject = focus.target;

    const float duration = GetFocusMoveDuration(focus.offset, focus.target);
    co_await FlyTo(focus.target, focus.offset, duration);
    // The player must get the controls back even when the caller's sequence fails.
    const auto step = [&focus] {
        // The caller's routine is stepped by hand rather than awaited, so that an exception ends
        // only the stay at the target and the flight home still follows.
        try {
            return focus.atTarget.Step();
        } catch (const std::exception& failure) {
            Log::Error("A camera focus failed: {}", failure.what());
            return false;
        }
    };
    while (step()) {
        HoldPlay();
        // Set anew in each step, since the target may move while the follow is suspended.
        if (focus.target) MainCamera().SetPosition(focus.target->Position() + focus.offset);
        co_await NextFrame();
    }
    const Ref<SceneObject> player = Player()->entity->sceneObject;
    co_await FlyTo(player, focus.offset, duration);

    // Play stays off if another system took it during the visit or a menu is open now; whoever did
    // that has to give it back.
    if (!isBlockedMeanwhile && !gameStat->currentOpenUI) gameEvent->onChangePlayable(true);
    isForce = false;
    targetObject = player;
    // Removed before the next one starts, or the same visit would run again. The callback below is
    // still valid, because this routine owns its copy of the focus.
    focuses.pop_front();
    StartNextFocus();
    if (focus.onFinished) focus.onFinished();
}

void CameraSystem::StartCameraShake(float time) {
    // A length of zero would be a divisor in the effect below.
    if (time <= 0) return;
    isEffect = true;
    StartSequence(CameraShakeEffectIE(time));
}

float CameraSystem::GetPerlinNoiseValue(float offset, float speed, float time) {
    // Walks along a single line of two-dimensional noise; the offset picks where on it to begin.
    return glm::perlin(Vec2{speed * time + offset, 0});
}

Routine CameraSystem::CameraShakeEffectIE(float time) {
    const Vec3 offset = entityManager->GetFirstGroup<CameraFollowerGroup>()->data1->offset;
    co_await TweenSystem::Tween(time, [this, offset, time](float progress) {
        if (!targetObject) return;
        const EaseDefinition& eases = *Tuning().easeDefinition;
        const float strength = Tuning().shakeStrength * eases.OutInBack.Evaluate(progress);
        const float decay = 1 - progress / time;
        Vec3 noise;
        for (int axis = 0; axis < 3; ++axis) {
            // A fresh random offset for each axis and step keeps the three axes from moving
            // together.
            const float value = GetPerlinNoiseValue(Random::Range(-1.0f, 1.0f), Tuning().shakeSpeed, progress);
            noise[axis] = Clamp(decay * strength * value, -strength, strength);
        }
        const Vec3 lunge = MainCamera().Forward() * eases.bouncingCurve.Evaluate(progress / time) * shakeLunge;
        // Built from the target's position and not from the camera's own, so the shakes of earlier
        // steps do not add up.
        MainCamera().SetPosition(targetObject->Position() + offset + noise + lunge);
    });
    isEffect = false;
}

bool CameraSystem::IsAngleOfView(Vec3 position) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(position);
    // A point exactly on the screen's edge counts as visible.
    return point.x >= 0 && point.y >= 0 && point.x <= Screen::Width() && point.y <= Screen::Height();
}

}  // namespace Velmora
