// Changes to one axis of a transform, and the edge points of a box as seen along z.
#pragma once

#include "engine/scene/scene_object.h"

namespace Velmora {

class BoxCollider;

namespace TransformUtility {

/// Sets or adds to one axis of one of a transform's vectors: `SetPosY(lamp, 2)`.
struct AxisEdit {
    enum Vector { Pos, LocalPos, LocalEuler };
    enum Kind { Set, Increment };

    Kind kind;
    Vector vector;
    int axis;

    void operator()(Ref<Transform> transform, float value) const;
};

inline constexpr AxisEdit SetPosX{AxisEdit::Set, AxisEdit::Pos, 0};
inline constexpr AxisEdit SetPosY{AxisEdit::Set, AxisEdit::Pos, 1};
inline constexpr AxisEdit SetPosZ{AxisEdit::Set, AxisEdit::Pos, 2};
inline constexpr AxisEdit SetLocalPosX{AxisEdit::Set, AxisEdit::LocalPos, 0};
inline constexpr AxisEdit SetLocalPosY{AxisEdit::Set, AxisEdit::LocalPos, 1};
inline constexpr AxisEdit SetLocalPosZ{AxisEdit::Set, AxisEdit::LocalPos, 2};
inline constexpr AxisEdit SetLocalEulerX{AxisEdit::Set, AxisEdit::LocalEuler, 0};
inline constexpr AxisEdit SetLocalEulerY{AxisEdit::Set, AxisEdit::LocalEuler, 1};
inline constexpr AxisEdit SetLocalEulerZ{AxisEdit::Set, AxisEdit::LocalEuler, 2};
inline constexpr AxisEdit IncrementPosX{AxisEdit::Increment, AxisEdit::Pos, 0};
inline constexpr AxisEdit IncrementPosY{AxisEdit::Increment, AxisEdit::Pos, 1};
inline constexpr AxisEdit IncrementPosZ{AxisEdit::Increment, AxisEdit::Pos, 2};
inline constexpr AxisEdit IncrementLocalPosX{AxisEdit::Increment, AxisEdit::LocalPos, 0};
inline constexpr AxisEdit IncrementLocalPosY{AxisEdit::Increment, AxisEdit::LocalPos, 1};
inline constexpr AxisEdit IncrementLocalPosZ{AxisEdit::Increment, AxisEdit::LocalPos, 2};
inline constexpr AxisEdit IncrementLocalEulerX{AxisEdit::Increment, AxisEdit::LocalEuler, 0};
inline constexpr AxisEdit IncrementLocalEulerY{AxisEdit::Increment, AxisEdit::LocalEuler, 1};
inline constexpr AxisEdit IncrementLocalEulerZ{AxisEdit::Increment, AxisEdit::LocalEuler, 2};

/// Turns about z until the x axis points at the target, less `angleOffset` degrees.
void Look2D(Ref<Transform> transform, Vec2 target, float angleOffset = 0);

}  // namespace TransformUtility

/// Around the object's position and at its local scale. The collider's own offset is not applied.
namespace BoxCollider2DUtility {

Vec2 GetScaledSize(Ref<BoxCollider> box);
/// `side` runs from -1 to 1 on each axis.
Vec2 GetPos(Ref<BoxCollider> box, Vec2 side);

inline Vec2 GetTopPos(Ref<BoxCollider> box) { return GetPos(box, {0, 1}); }
inline Vec2 GetBottomPos(Ref<BoxCollider> box) { return GetPos(box, {0, -1}); }
inline Vec2 GetRightPos(Ref<BoxCollider> box) { return GetPos(box, {1, 0}); }
inline Vec2 GetLeftPos(Ref<BoxCollider> box) { return GetPos(box, {-1, 0}); }
inline Vec2 GetTopLeftPos(Ref<BoxCollider> box) { return GetPos(box, {-1, 1}); }
inline Vec2 GetTopRightPos(Ref<BoxCollider> box) { return GetPos(box, {1, 1}); }
inline Vec2 GetBottomLeftPos(Ref<BoxCollider> box) { return GetPos(box, {-1, -1}); }
inline Vec2 GetBottomRightPos(Ref<BoxCollider> box) { return GetPos(box, {1, -1}); }

}  // namespace BoxCollider2DUtility
}  // namespace Velmora
