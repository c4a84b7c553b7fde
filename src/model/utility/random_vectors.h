// Random offsets for scattering and shaking: each axis is drawn from -1 to 1, in the order x, y, z.
#pragma once

#include "engine/random.h"

namespace Velmora {

namespace CalculateSupportDatas {

inline const Vec3 xz{1, 0, 1};
inline const Vec3 yz{0, 1, 1};

inline Vec3 GetRandomizeVector() {
    return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
}
inline Vec3 GetRandomizeVectorXZ() { return {Random::Range(-1.0f, 1.0f), 0.0f, Random::Range(-1.0f, 1.0f)}; }

}  // namespace CalculateSupportDatas

namespace Vector3Extensions = CalculateSupportDatas;

namespace Vector2Extensions {
inline Vec2 GetRandomizeVector() { return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}; }
}  // namespace Vector2Extensions

}  // namespace Velmora
