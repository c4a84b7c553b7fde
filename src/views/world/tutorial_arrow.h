// The guide arrow on the ground: a ribbon stretched from the player to a quest's target, with chevrons that march
// along it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class MeshRenderer;

class TutorialArrow final : public Behaviour {
public:
    static constexpr float TRANSITION_DURATION = 0.5f;

    /// One unit long along +z from its tail. Its alpha is the arrow's visibility.
    Ref<MeshRenderer> mr;
    /// Copied as often as the way is long, up to `maxChevrons`. The copies keep their shape as the ribbon stretches.
    Ref<MeshRenderer> chevronTemplate;
    int maxChevrons = 20;
    float chevronSpacing = 1.3f;
    /// Units a second.
    float chevronSpeed = 2.2f;

    Ref<Transform> Target() const { return target; }
    void StartAiming(Ref<Transform> origin, Ref<Transform> target);
    void StopAiming();
    void SetForceBeInvisible(bool isForced) { isForceInvisble = isForced; }
    void BeVisible();
    /// The callback runs only when there was something to fade.
    void BeInvisible(std::function<void()> onFinished);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LateUpdate() override;
    void Aim();
    void PlaceChevrons();
    Routine FadeIE(bool isIn, std::function<void()> onFinished);

    Ref<Transform> origin;
    Ref<Transform> target;
    std::vector<Ref<MeshRenderer>> chevrons;
    float initialColorAlpha = 1;
    float marched = 0;
    bool isForceInvisble = false;
    Routine corVisible;
};

}  // namespace Velmora
