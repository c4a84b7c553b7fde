// One kind of luggage.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

class Material;
class Mesh;

struct BuggageType : Asset {
    Ref<Mesh> mesh;
    Ref<Material> material;
    // Both scales start at zero, not one, so an asset that leaves them unset describes a piece
    // without any size.
    Vec3 colliderScale{0};
    Vec3 rendererScale{0};
    int pricePower = 1;
    // With the default of 1, a single carrier is enough.
    int requirePicman = 1;  ///< carriers needed for one piece
    float mass = 1;

    void Describe(Fields& fields) override {
        fields("mesh", mesh)("material", material)("colliderScale", colliderScale)("rendererScale", rendererScale);
        fields("pricePower", pricePower)("requirePicman", requirePicman)("mass", mass);
    }
};

}  // namespace Velmora
