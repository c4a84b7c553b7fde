/*
 * Adds the interface's types to the registry in three groups: what is placed and drawn, what
 * reacts to input, and what lays out other objects.
 */
#include "base/type_registry.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widgets.h"

namespace Velmora {

void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<Sprite, RectTransform, Canvas, CanvasGroup, Mask, Image, Text>();
    types.Add<EventTrigger, Selectable, Button, Toggle, Slider, InputField, ScrollView>();
    types.Add<LayoutGroup, RowLayout, ColumnLayout, GridLayout>();
}

}  // namespace Velmora
