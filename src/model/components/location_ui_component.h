// The overlay that shows location markers, and one icon on it.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"

namespace Velmora {

class Animator;
class Entity;
class EntityComponent;
class Image;
class RectTransform;
class Text;

struct LocationComponent;

struct LocationIconComponent : IComponent {
    Ref<RectTransform> rt;
    Ref<Animator> animator;
    Ref<Image> icon;
    Ref<Image> iconBG;
    Ref<Image> gpsIcon;
    Ref<Image> dot;
    Ref<Text> distanceText;

    // Run-time state.
    bool isForcedToHide = false;

    Vec2 Size() const;
    void ResetRuntimeData() { isForcedToHide = false; }
    void Describe(Fields& fields) override {
        fields("rt", rt)("animator", animator)("icon", icon)("iconBG", iconBG)("gpsIcon", gpsIcon)("dot", dot);
        fields("distanceText", distanceText);
    }
};

struct LocationUIComponent : IComponent {
    struct LocationIconProperties {
        Ref<LocationComponent> location;
        Ref<LocationIconComponent> icon;
        bool isShowing = false;
    };

    static constexpr float ICON_ROTATE_SPEED = 5;
    static constexpr float ICON_ROTATE_OFFSET = 90;
    static constexpr float ICON_CLOSE_DISTANCE = 10;
    static constexpr const char* DISTANCE_PREFIX = "<size=42>m";

    float paddingTop = 135;  ///< in reference pixels
    float paddingBottom = 35;
    float paddingSides = 0;  ///< keeps icons from sliding under the buttons along the edges
    Ref<EntityComponent> locationIconTemplate;

    // Run-time state.
    float calibratedPaddingTop = 0;  ///< in screen pixels
    float calibratedPaddingBottom = 0;
    std::vector<LocationIconProperties> locationProperties;
    Ref<Entity> player;

    /// Fits the paddings to the screen, destroys every icon and forgets the player.
    void ResetRuntimeData();
    void Describe(Fields& fields) override {
        fields("paddingTop", paddingTop)("paddingBottom", paddingBottom)("paddingSides", paddingSides);
        fields("locationIconTemplate", locationIconTemplate);
    }
};

struct LocationUIComponentGroup : ComponentGroupOf<LocationUIComponent> {};

}  // namespace Velmora
