// Lays objects out on the ground in columns and rows.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class PositionsArranger : public Behaviour {
public:
    Ref<SceneObject> targetTemplate;
    std::vector<Ref<Transform>> targets;
    int col = 0;
    int row = 0;
    Vec2 space{0};
    Vec2 offset{0};
    /// The fraction of the whole grid that lies before `offset`.
    Vec2 pivot{0};

    void SetChildrenAsTargets();
    /// Row by row. Targets beyond the grid stay where they are.
    void Arrange();
    /// Replaces the children with a full grid of clones, or of empty objects, named "1", "2" and so on.
    void InstantiateTargetTemplates();
    void DestroyChildren();

    void Describe(Fields& fields) override;
};

}  // namespace Velmora
