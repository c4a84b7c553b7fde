// One kind of stone.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct DropItemAttribute;

struct NaturalResourceData : Asset {
    // Must divide evenly by `resourceDropCount`, or `DropThreshold` would lose the remainder: 120
    // with 4 drops gives 30 a drop.
    int durability = 0;
    // 0 is allowed, and makes `DropThreshold` return 0 instead of dividing by it.
    int resourceDropCount = 0;  ///< over its whole durability
    Ref<DropItemAttribute> dropItemAttribute;
    Ref<SceneObject> stoneAnimatorTemplate;
    Ref<SceneObject> vfxDestroyedTemplate;

    /// The durability that one drop stands for.
    int DropThreshold() const { return resourceDropCount == 0 ? 0 : durability / resourceDropCount; }
    // The casts keep the fraction: 30 left of 120 gives 0.25, where int division would give 0.
    // `durability` must not be 0 here.
    float HealthRatio(int left) const { return static_cast<float>(left) / static_cast<float>(durability); }
    void Validate(std::vector<std::string>& problems) override;
    void Describe(Fields& fields) override {
        fields("durability", durability)("resourceDropCount", resourceDropCount);
        fields("dropItemAttribute", dropItemAttribute)("stoneAnimatorTemplate", stoneAnimatorTemplate);
        fields("vfxDestroyedTemplate", vfxDestroyedTemplate);
    }
};

}  // namespace Velmora
