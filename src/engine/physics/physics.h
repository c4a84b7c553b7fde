// Questions about the colliders in the world, and the settings that say which layers meet. Queries see every change
// made so far, and their answers come in an order that repeats from run to run.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/physics/collider.h"

namespace Velmora {

/// One bit a layer.
using LayerMask = int;
inline constexpr LayerMask allLayers = -1;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

enum class QueryTriggers { Collide, Ignore };

/// The layer collision matrix. Content may hold any number of these; all layers meet unless one of them says otherwise.
class PhysicsSettings : public Asset {
public:
    /// Pairs of layers, 0 to 31, that give neither contacts nor trigger calls.
    std::vector<Vec2Int> ignoredLayers;
    /// Pairs of layers whose solid colliders pass through each other, while their triggers still work.
    std::vector<Vec2Int> passingLayers;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

namespace Physics {

inline const Vec3 gravity{0, -9.81f, 0};

/// The nearest hit. A collider that holds the ray's origin is not hit. `maxDistance` may be infinite.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = INFINITY, LayerMask layers = allLayers,
                                  QueryTriggers triggers = QueryTriggers::Collide);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = allLayers,
                                   QueryTriggers triggers = QueryTriggers::Collide);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = allLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);

}  // namespace Physics
}  // namespace Velmora
