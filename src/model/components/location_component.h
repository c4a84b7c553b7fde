// A place whose icon is shown at the edge of the screen.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class Sprite;

/// A marker's look. Its address is the marker's identity, so pass it by reference.
struct LocationID {
    std::string displayName;
    Color color{0.65f, 1, 0.48f, 1};
    Color iconBGColor{0.83f, 1, 0.75f, 1};
    Ref<Sprite> icon;

    void Describe(Fields& fields) {
        fields("displayName", displayName)("color", color)("iconBGColor", iconBGColor)("icon", icon);
    }
};

struct LocationComponent : IComponent {
    using LocationID = Velmora::LocationID;

    bool isInitialShow = true;
    LocationID id;
    int overrideIconCloseDistance = -1;  ///< 0 or less means the overlay's own distance
    Ref<Transform> locationPos;

    /// Where `locationPos` is, or else the entity.
    Vec3 Pos() const;
    void Describe(Fields& fields) override {
        fields("isInitialShow", isInitialShow)("id", id)("overrideIconCloseDistance", overrideIconCloseDistance);
        fields("locationPos", locationPos);
    }
};

struct LocationComponentGroup : ComponentGroupOf<LocationComponent> {};

}  // namespace Velmora
