// What a behaviour is to the interface. It depends on the type alone, so it is worked out once for each behaviour and
// kept on it: the walk over what is shown meets every behaviour of every shown object each frame, and a cast that fails
// compares the names of every class on its way up.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/scene/behaviour.h"

namespace Velmora {

/// One byte, so that a behaviour can keep it.
struct WidgetKind {
    bool isWidget : 1 = false;
    /// A `RectTransform`.
    bool isRect : 1 = false;
    bool isCanvas : 1 = false;
    bool isText : 1 = false;
    bool isImage : 1 = false;
    bool isSelectable : 1 = false;
    bool isPointerHandler : 1 = false;
    /// Set on every kind that has been made out, so that a kept one is never all zero.
    bool isKnown : 1 = false;
};

/// Makes out the kind of a behaviour that has none kept yet, and keeps it.
WidgetKind MakeOutKindOf(const Behaviour& behaviour);

inline WidgetKind KindOf(const Behaviour& behaviour) {
    static_assert(sizeof(WidgetKind) == sizeof(behaviour.widgetKindBits));
    const auto kept = std::bit_cast<WidgetKind>(behaviour.widgetKindBits);
    return kept.isKnown ? kept : MakeOutKindOf(behaviour);
}

}  // namespace Velmora
