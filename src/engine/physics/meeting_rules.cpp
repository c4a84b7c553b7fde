/*
 * Folds layer pairs into bit rows, then judges two entries by identity, triggers, bodies and those
 * rows in turn.
 */
#include "engine/physics/meeting_rules.h"

#include "engine/physics/rigidbody.h"

namespace Velmora {

void MeetingRules::Apply(const PhysicsSettings& settings) {
    const auto mark = [](Matrix& matrix, const std::vector<Vec2Int>& pairs) {
        for (Vec2Int pair : pairs) {
            // Both rows get a bit, so order within a pair does not matter: {3, 5} sets bit 5 of
            // row 3 and bit 3 of row 5.
            matrix[pair.x & 31] |= 1u << (pair.y & 31);
            matrix[pair.y & 31] |= 1u << (pair.x & 31);
        }
    };
    mark(ignored, settings.ignoredLayers);
    mark(passing, settings.passingLayers);
}

bool MeetingRules::CanMeet(const ColliderSpace::Entry& a, const ColliderSpace::Entry& b) const {
    if (a.object == b.object || (a.body && a.body == b.body)) return false;
    const auto isMarked = [&](const Matrix& matrix) {
        return matrix[a.object->layer & 31] >> (b.object->layer & 31) & 1;
    };
    // Decided before the body test, so triggers need no body on either side.
    if (a.isTrigger || b.isTrigger) return !isMarked(ignored);

    const bool hasFreeBody = (a.body && !a.body->isKinematic) || (b.body && !b.body->isKinematic);
    return hasFreeBody && !a.shape.IsScaledAway() && !b.shape.IsScaledAway() && !isMarked(ignored) &&
           !isMarked(passing);
}

}  // namespace Velmora
