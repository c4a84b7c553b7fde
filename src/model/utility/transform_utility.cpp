/*
 * Edits single axes of a transform, turns it towards a point, and finds points on a box's edge.
 */
#include "model/utility/transform_utility.h"

#include "base/utility/math_utility.h"
#include "engine/physics/collider.h"

namespace Velmora {

void TransformUtility::AxisEdit::operator()(Ref<Transform> transform, float value) const {
    // Works on a copy of the whole vector, so the other two axes are written back as they were
    // read.
    const auto edited = [&](Vec3 current) {
        current[axis] = kind == Set ? value : current[axis] + value;
        return current;
    };
    switch (vector) {
        case Pos: return transform->SetPosition(edited(transform->Position()));
        case LocalPos: return transform->SetLocalPosition(edited(transform->LocalPosition()));
        case LocalEuler: return transform->SetLocalEulerAngles(edited(transform->LocalEulerAngles()));
    }
}

void TransformUtility::Look2D(Ref<Transform> transform, Vec2 target, float angleOffset) {
    const float angle = MathUtility::GetAngle(Vec2(transform->Position()), target);
    // Replaces the whole rotation, so a tilt about x or y is lost.
    transform->SetRotation(AngleAxis(angle - angleOffset, Axis::forward));
}

Vec2 BoxCollider2DUtility::GetScaledSize(Ref<BoxCollider> box) { return Vec2(box->Size() * box->Self().LocalScale()); }

Vec2 BoxCollider2DUtility::GetPos(Ref<BoxCollider> box, Vec2 side) {
    // A box at (10, 5) of scaled size (4, 2) has its (1, 1) corner at (12, 6). The object's
    // rotation is not considered.
    return Vec2(box->Self().Position()) + side * GetScaledSize(box) / 2.0f;
}

}  // namespace Velmora
