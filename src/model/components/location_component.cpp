/*
 * Reads a marker's position on each call, so movement is followed.
 */
#include "model/components/location_component.h"

namespace Velmora {

Vec3 LocationComponent::Pos() const { return (locationPos ? locationPos : owner->transform)->Position(); }

}  // namespace Velmora
