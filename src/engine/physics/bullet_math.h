// Conversions between our vectors and Bullet's. Only for the source files of this folder.
#pragma once

#include <LinearMath/btTransform.h>

#include "base/math.h"

namespace Velmora {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

}  // namespace Velmora
