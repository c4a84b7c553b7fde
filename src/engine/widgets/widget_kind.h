// What a behaviour is to the interface. It depends on the type alone, so it is worked out once for each type: the walk
// over what is shown meets every behaviour of every shown object each frame, and a cast that fails compares the names
// of every class on its way up.
#pragma once

namespace Velmora {

class Behaviour;

struct WidgetKind {
    bool isWidget = false;
    /// A `RectTransform`.
    bool isRect = false;
    bool isCanvas = false;
    bool isText = false;
    bool isImage = false;
    bool isSelectable = false;
    bool isPointerHandler = false;
};

WidgetKind KindOf(const Behaviour& behaviour);

}  // namespace Velmora
