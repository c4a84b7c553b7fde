// One kind of explosive.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

class EntityComponent;

struct ExplosiveItemAttribute : Asset {
    std::string id;
    int explosionRadius = 1;
    int attackEfficiency = 10;  ///< times the placer's mining efficiency
    float interval = 3;         ///< the fuse, in seconds
    Ref<SceneObject> explosiveModel;
    Ref<EntityComponent> explosionEffect;
    float cameraShakeDuration = 0.3f;

    // Derived from the radius on each call and not listed in `Describe`, so the two can't
    // disagree. A radius of 1 gives a width of 2.5, and a radius of 3 gives 7.5.
    float BlastWidth() const { return 2.5f * static_cast<float>(explosionRadius); }
    void Describe(Fields& fields) override {
        fields("id", id)("explosionRadius", explosionRadius)("attackEfficiency", attackEfficiency);
        fields("interval", interval)("explosiveModel", explosiveModel)("explosionEffect", explosionEffect);
        fields("cameraShakeDuration", cameraShakeDuration);
    }
};

}  // namespace Velmora
