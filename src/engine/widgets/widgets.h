// Questions about the interface as a whole. They need no GL, and see what the next picture would show.
#pragma once

#include <functional>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Velmora {

class TypeRegistry;

/// Rectangles and points are screen pixels from the bottom left, cut to the screen and to masks.
struct VisibleText {
    /// Without tags.
    std::string text;
    Rect rect;
    /// Cut to masks but not to the screen, so larger than `rect` where the text runs off the screen.
    Rect whole;
    bool isInWorld = false;
    /// Of a text on a world canvas that gives way, the rectangle around all that this sign draws, cut to masks but not
    /// to the screen; empty otherwise.
    Rect sign;
    /// Behind something that stops touches, such as a panel or its blocker, or under a card of another canvas.
    bool isCovered = false;
    Ref<SceneObject> object;
};

/// Anything that handles pointer events.
struct VisibleButton {
    std::string name;
    /// The visible texts at and below it.
    std::vector<std::string> labels;
    /// The labels, joined by spaces.
    std::string text;
    Rect rect;
    /// As for a text.
    Rect whole;
    bool isInWorld = false;
    bool isEnabled = true;
    /// No touch reaches it.
    bool isCovered = false;
    /// A point at which a touch reaches it: the centre when that does.
    Vec2 tapPoint{0};
    Ref<SceneObject> object;
};

struct VisibleWidgets {
    /// Both in drawing order, back to front.
    std::vector<VisibleText> texts;
    std::vector<VisibleButton> buttons;
};

struct SolidWidget {
    Rect rect;
    /// The outermost canvas around it, if any.
    const SceneObject* canvas = nullptr;
};

namespace Widgets {

/// Lays out whatever has changed. The engine does so at the end of each frame; call it to read an object's world
/// position in the same frame as a change to the layout around it.
void UpdateLayout();
/// The frontmost object that catches a touch at a screen point.
Ref<SceneObject> Pick(Vec2 screenPoint);
inline bool IsOverUI(Vec2 screenPoint) { return static_cast<bool>(Pick(screenPoint)); }
/// Whether something of the interface catches touches at every corner of the screen, as a panel that stops play does.
bool IsScreenBlocked();
/// Whether the finger is down, or lifted in this frame, and landed on something that catches touches.
bool IsPointerOverUI(int fingerId);
VisibleWidgets Visible();
/// Whether anything that catches touches is shown on an object with a name that `isWanted` takes, covered or not. Much
/// cheaper than `Visible`, which a host that looks for a few buttons often may ask only when this finds one.
bool ShowsTouchableNamed(const std::function<bool(const std::string&)>& isWanted);
/// What screen canvases draw at least half opaque, images and texts, as screen rectangles cut to their masks. Widgets
/// in the world are left out: they stand in the scene. Good until the next call.
const std::vector<SolidWidget>& SolidOnScreen();
/// Has the end of each frame list what `SolidOnScreen` gives, from the walk that the signs give way by, for a host that
/// asks for it after every frame. The game itself asks only now and then, and then walks for it.
void KeepSolidOnScreen(bool keeps);

}  // namespace Widgets

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace Velmora
