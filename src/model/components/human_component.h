// The body of a character.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "model/components/move_component.h"

namespace Velmora {

class Animator;
class Collider;
class ColliderTriggerListener;
class MeshRenderer;

// Holds only authored references and no run-time state. The key colldier matches the member's
// spelling, so both have to change together.
struct HumanComponent : IComponent {
    Ref<Animator> animator;
    Ref<MeshRenderer> renderer;
    Ref<Collider> colldier;
    Ref<ColliderTriggerListener> listener;

    void Describe(Fields& fields) override {
        fields("animator", animator)("renderer", renderer)("colldier", colldier)("listener", listener);
    }
};

// Lists the body together with its mover, so an entity needs both components to fit.
struct HumanGroup : ComponentGroupOf<HumanComponent, MoveComponent> {};

}  // namespace Velmora
