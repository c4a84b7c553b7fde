// The floor entity's side of lazy spawning: how far around the camera cells are made, and how often.
#pragma once

#include "base/utility/value_types.h"
#include "ecs/component.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class FloorGridGenerator;
struct FloorGrid;

struct FloorGridGeneratorComponent : IComponent {
    Ref<FloorGridGenerator> floorGridGenerator;
    float generateAfterDistance = 3;
    /// Relative to the ground point that the camera looks at.
    MinMax generateRangeX{-25, 25};
    MinMax generateRangeZ{-25, 25};
    /// The floor definition's takes its place when the entity has a `FloorComponent`.
    Ref<FloorGrid> floorGrid;

    // Run-time state.
    Vec3 lastGeneratePos{0};
    Ref<Entity> player;
    Ref<Transform> cameraPos;
    Vec3 cameraOffsetToPlayer{0};

    void Describe(Fields& fields) override {
        fields("floorGridGenerator", floorGridGenerator)("generateAfterDistance", generateAfterDistance);
        fields("generateRangeX", generateRangeX)("generateRangeZ", generateRangeZ)("floorGrid", floorGrid);
    }
};

}  // namespace Velmora
