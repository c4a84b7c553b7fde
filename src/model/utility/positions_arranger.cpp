/*
 * Places targets on a grid in local x and z, and can first build the objects that fill it.
 */
#include "model/utility/positions_arranger.h"

#include "base/fields.h"
#include "model/utility/component_utility.h"

namespace Velmora {

void PositionsArranger::SetChildrenAsTargets() { targets.assign(Self().Children().begin(), Self().Children().end()); }

void PositionsArranger::Arrange() {
    // Guards the remainder and the division by `col` below.
    if (col <= 0) return;
    for (int index = 0; index < std::ssize(targets) && index < col * row; ++index) {
        // With 3 columns, 2 rows, a space of 2 and a pivot of 0.5, index 4 is column 1, row 1, and
        // lands at (-1, 0) before the offset.
        const Vec2 place = space * (Vec2(index % col, index / col) - pivot * Vec2(col, row)) + offset;
        targets[index]->SetLocalPosition({place.x, 0, place.y});
    }
}

void PositionsArranger::InstantiateTargetTemplates() {
    // Clears at once and not at the end of the frame, so that the old children are not picked up
    // as targets below.
    DestroyChildren();
    for (int number = 1; number <= col * row; ++number) {
        const Ref<SceneObject> made =
            targetTemplate ? Instantiate(targetTemplate, GetSceneObject()) : SceneObject::Create("", GetSceneObject());
        made->name = std::to_string(number);
    }
    SetChildrenAsTargets();
    Arrange();
}

void PositionsArranger::DestroyChildren() {
    ComponentUtility::DestroyImmediateChildren(GetSceneObject());
    targets.clear();
}

void PositionsArranger::Describe(Fields& fields) {
    fields("targetTemplate", targetTemplate)("targets", targets)("col", col)("row", row);
    fields("space", space)("offset", offset)("pivot", pivot);
}

}  // namespace Velmora
