/*
 * Sorts a behaviour by its runtime type into flags and leaves them on the behaviour as one byte,
 * which `KindOf` reads back on later calls.
 */
#include "engine/widgets/widget_kind.h"

#include <typeinfo>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

namespace Velmora {
namespace {

WidgetKind Judge(const Behaviour& behaviour) {
    const std::type_info& type = typeid(behaviour);
    // `typeid` matches the exact class, so one derived from `Image` would not get `isImage`, while
    // the casts accept derived classes too.
    return {.isWidget = dynamic_cast<const Widget*>(&behaviour) != nullptr,
            .isRect = type == typeid(RectTransform),
            .isCanvas = type == typeid(Canvas),
            .isText = type == typeid(Text),
            .isImage = type == typeid(Image),
            .isSelectable = dynamic_cast<const Selectable*>(&behaviour) != nullptr,
            .isPointerHandler = dynamic_cast<const PointerHandler*>(&behaviour) != nullptr};
}

}  // namespace

WidgetKind MakeOutKindOf(const Behaviour& behaviour) {
    WidgetKind kind = Judge(behaviour);
    kind.isKnown = true;
    behaviour.widgetKindBits = std::bit_cast<uint8_t>(kind);
    return kind;
}

}  // namespace Velmora
