// A canvas is the root of a tree of widgets, on the screen or on a plane in the world. World canvases are drawn first,
// far to near. Screen canvases follow by sorting order, and among equals the one created later is in front.
// A canvas inside another lies in the same space but sorts on its own.
#pragma once

#include <cstdint>

#include "engine/widgets/widget.h"

namespace Velmora {

enum class CanvasSpace { Screen, World };
constexpr const char* NamesOf(CanvasSpace) { return "Screen World"; }

class Canvas final : public Widget {
public:
    /// A screen canvas is at least this large in its own units, whatever the screen's shape.
    static inline const Vec2 referenceSize{1080, 1920};

    CanvasSpace space = CanvasSpace::Screen;
    int sortingOrder = 0;
    /// Turns a world canvas with the main camera.
    bool faceCamera = false;
    /// Fades a world canvas out while any of its texts or buttons runs off the screen or meets what a screen canvas
    /// draws, or while it meets another such canvas that stays, and back in once it is clear: a sign over the world
    /// never lies under the interface or under another sign, or is read in part.
    bool givesWay = false;
    /// Of two world canvases that give way and meet, the one of the higher precedence stays and the other goes; of
    /// equals, one with a control that a touch works, and then the nearer.
    int precedence = 0;
    /// Whether world canvases give way to what this screen canvas draws. The joystick under the finger needs no room:
    /// the finger is over that place anyway.
    bool takesRoom = true;

    /// Pixels to a unit of a screen canvas.
    static float ScaleFactor();
    /// The outermost canvas around this one, or itself.
    const Canvas& Root() const;
    /// The nearest canvas on the object or above it, enabled or not.
    static const Canvas* Around(const SceneObject& object);

    void Describe(Fields& fields) override;
    void CheckForChanges() override;

private:
    friend class WidgetModule;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnParentChanged() override;
    const Canvas& FindRoot() const;

    /// Counts the times that a canvas came, went or moved, which is all that can give another canvas a new root.
    static inline uint64_t treeChanges = 0;

    int serial = 0;
    /// The root as found when `treeChanges` was `rootFoundAt`.
    mutable const Canvas* root = nullptr;
    mutable uint64_t rootFoundAt = 0;
    Vec2Int fittedScreen{0};
    /// How far it is faded in while it gives way.
    float presence = 1;
    /// How near the camera it stood when what is shown was last listed, for their order.
    float nearness = 0;
};

/// Fades and disables everything at and below its object. What is faded out entirely catches no touches.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Describe(Fields& fields) override;
    void Affect(WidgetState& state) const override;
};

/// Cuts drawing and picking at and below its object to the rectangle's bounds on the screen.
class Mask : public Widget {
public:
    void Affect(WidgetState& state) const override;
};

}  // namespace Velmora
