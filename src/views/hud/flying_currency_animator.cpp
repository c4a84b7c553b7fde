/*
 * Runs each icon of a reward as two overlapping routines on the owner: one grows it outwards from
 * the start point, the other waits, flies it to the target and destroys it. Both move the icon
 * through the same glide, which follows one curve for position and another for scale.
 */
#include "views/hud/flying_currency_animator.h"

#include "base/utility/math_utility.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace Velmora::FlyingCurrencyAnimator {

namespace {

/// Keeps the icons of a reward from moving in step.
float Stagger() { return Random::Range(0.0f, 0.2f); }

Curve EaseInOut(float duration) { return {{{0, 0}, {duration, 1}}}; }

// Start and target are fixed when the glide begins, so a target that moves later is not followed.
// The icon is tested again after each frame's wait, as it may have been destroyed meanwhile.
Routine Glide(Ref<Transform> icon, Vec3 to, Curve scale, float duration) {
    const Vec3 from = icon->Position();
    const Curve progress = EaseInOut(duration);
    for (float time = 0; time < duration && icon; time += Time::DeltaTime()) {
        icon->SetLocalScale(Vec3{scale.Evaluate(time)});
        icon->SetPosition(Lerp(from, to, progress.Evaluate(time)));
        co_await NextFrame();
    }
}

}  // namespace

std::vector<Ref<SceneObject>> Launch(Ref<Behaviour> owner, const Flock& flock) {
    std::vector<Ref<SceneObject>> icons;
    for (int index = 0; index < flock.count; ++index) {
        const auto icon = icons.emplace_back(Instantiate(flock.iconTemplate, owner->GetSceneObject()));
        if (const auto image = icon->Get<Image>(); image && flock.sprite) image->sprite = flock.sprite;
        owner->StartRoutine(
            PlayFlyingAnimations(owner, icon, flock.from->Position(), flock.radius, index, flock.duration, flock.to));
    }
    return icons;
}

// With a duration of 1, growth takes 0.5 s after its stagger; the flight waits 0.6 to 0.8 s and
// then takes 0.5 s, so the icon lasts a little longer than the duration.
Routine PlayFlyingAnimations(Ref<Behaviour> owner, Ref<Transform> icon, Vec3 initialPos, float initialRadiusPos,
                             int targetIndex, float duration, Ref<Transform> targetPos) {
    const float half = duration * 0.5f;
    icon->SetPosition(initialPos);
    // Keeps the icon unseen until its stagger has passed.
    icon->SetLocalScale(Vec3{0});
    owner->StartRoutine(PlayAnimationGetsBigInRadius(icon, initialRadiusPos, targetIndex, half));
    co_await PlayAnimationFlyToTarget(icon, targetPos, half + 0.1f, half);
}

Routine PlayAnimationGetsBigInRadius(Ref<Transform> icon, float radius, int index, float duration) {
    co_await WaitSeconds(Stagger());
    if (!icon) co_return;
    // The angle step is drawn for each icon: index 0 stays at 0 degrees, and index 3 with a draw
    // of 30 lands at 90.
    const float degrees = static_cast<float>(Random::Range(30, 40) * index);
    const Vec2 offset = MathUtility::ToVector2(degrees) * radius * Canvas::ScaleFactor();
    co_await Glide(icon, icon->Position() + Vec3{offset, 0}, EaseInOut(duration), duration);
}

Routine PlayAnimationFlyToTarget(Ref<Transform> icon, Ref<Transform> targetPos, float delay, float duration) {
    co_await WaitSeconds(delay + Stagger());
    // Without a target the flight is skipped, but the icon is still destroyed below. The shrink
    // starts from the scale the icon has now, not from an assumed 1.
    if (icon && targetPos)
        co_await Glide(icon, targetPos->Position(), CreateHalfEaseOut(0, icon->LocalScale().x, duration, 0), duration);
    Destroy(icon);
}

Curve CreateHalfEaseOut(float startTime, float startValue, float endTime, float endValue) {
    const float half = (endTime - startTime) / 2;
    // Slope of the second half: from 1 to 0 over 0.5 s, half is 0.25 and fall is -4. An empty time
    // span gives 0 instead of a division by zero.
    const float fall = half > 0 ? (endValue - startValue) / half : 0;
    return {{{startTime, startValue, 0, 0.5f},
             {startTime + half, startValue, 0.5f, fall / 2},
             {endTime, endValue, fall, fall}}};
}

}  // namespace Velmora::FlyingCurrencyAnimator
