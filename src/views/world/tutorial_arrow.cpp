#include "views/world/tutorial_arrow.h"

#include "base/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time.h"

namespace Velmora {

void TutorialArrow::OnCreated() {
    initialColorAlpha = mr->color.a;
    if (chevronTemplate)
        for (int index = 0; index < maxChevrons; ++index)
            chevrons.push_back(Instantiate(chevronTemplate, GetSceneObject()));
    StopAiming();
}

void TutorialArrow::StartAiming(Ref<Transform> newOrigin, Ref<Transform> newTarget) {
    Self().SetActive(true);
    origin = newOrigin;
    target = newTarget;
    BeVisible();
}

void TutorialArrow::StopAiming() {
    // The stop is asked every frame while a target is inactive, and a fade that restarted would never end.
    if (!target && corVisible.IsRunning()) return;
    target = nullptr;
    BeInvisible([this] { Self().SetActive(false); });
}

void TutorialArrow::BeVisible() {
    if (!Self().IsActiveInHierarchy() || isForceInvisble) return;
    corVisible.Stop();
    if (mr->color.a < initialColorAlpha) corVisible = StartRoutine(FadeIE(true, {}));
}

void TutorialArrow::BeInvisible(std::function<void()> onFinished) {
    if (!Self().IsActiveInHierarchy()) return;
    corVisible.Stop();
    if (mr->color.a >= 0.01f) corVisible = StartRoutine(FadeIE(false, std::move(onFinished)));
}

Routine TutorialArrow::FadeIE(bool isIn, std::function<void()> onFinished) {
    const float from = isIn ? 0 : initialColorAlpha;
    const float to = initialColorAlpha - from;
    for (float time = 0; time < TRANSITION_DURATION; time += Time::DeltaTime()) {
        mr->color.a = Lerp(from, to, time / TRANSITION_DURATION);
        co_await NextFrame();
    }
    mr->color.a = to;
    if (onFinished) onFinished();
}

void TutorialArrow::LateUpdate() {
    if (origin && target) Aim();
    PlaceChevrons();
}

void TutorialArrow::Aim() {
    const Vec3 way = target->Position() - origin->Position();
    const Vec3 scale = Self().LocalScale();
    Self().SetPosition(origin->Position());
    Self().SetRotation(LookRotation(way * Vec3{1, 0, 1}));
    Self().SetLocalScale({scale.x, scale.y, glm::length(way)});
}

void TutorialArrow::PlaceChevrons() {
    const float length = std::max(Self().LocalScale().z, 0.01f);
    const float end = std::min(length, chevronSpacing * static_cast<float>(maxChevrons));
    marched = std::fmod(marched + chevronSpeed * Time::DeltaTime(), chevronSpacing);
    float along = marched;
    for (const Ref<MeshRenderer>& chevron : chevrons) {
        // Each grows a step ahead of the player, since it is drawn over him, and shrinks into the target.
        constexpr float clearOfFeet = 0.9f;
        const float size = Clamp01(std::min(along - clearOfFeet, end - along));
        chevron->SetEnabled(size > 0);
        chevron->color.a = mr->color.a / initialColorAlpha;
        chevron->Self().SetLocalPosition({0, 0, along / length});
        chevron->Self().SetLocalScale(Vec3{1, 1, 1 / length} * size);
        along += chevronSpacing;
    }
}

void TutorialArrow::Describe(Fields& fields) {
    fields("mr", mr)("chevronTemplate", chevronTemplate)("maxChevrons", maxChevrons);
    fields("chevronSpacing", chevronSpacing)("chevronSpeed", chevronSpeed);
}

}  // namespace Velmora
