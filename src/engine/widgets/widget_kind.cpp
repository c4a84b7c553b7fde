#include "engine/widgets/widget_kind.h"

#include <array>
#include <cstdint>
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
    return {.isWidget = dynamic_cast<const Widget*>(&behaviour) != nullptr,
            .isRect = type == typeid(RectTransform),
            .isCanvas = type == typeid(Canvas),
            .isText = type == typeid(Text),
            .isImage = type == typeid(Image),
            .isSelectable = dynamic_cast<const Selectable*>(&behaviour) != nullptr,
            .isPointerHandler = dynamic_cast<const PointerHandler*>(&behaviour) != nullptr};
}

}  // namespace

WidgetKind KindOf(const Behaviour& behaviour) {
    // Open addressing by the address of the type's record, so that a look-up reads a slot or two side by side: a map
    // of nodes would cost a miss of the cache for every behaviour.
    struct Slot {
        const std::type_info* type = nullptr;
        WidgetKind kind;
    };
    constexpr int slotBits = 10;
    static std::array<Slot, size_t{1} << slotBits> slots;
    static size_t used = 0;

    const std::type_info* type = &typeid(behaviour);
    const uint64_t spread = reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull;
    for (size_t index = spread >> (64 - slotBits);; ++index) {
        Slot& slot = slots[index % slots.size()];
        if (slot.type == type) return slot.kind;
        if (slot.type) continue;
        // Far more types than any game has; past half full, the rest are judged every time rather than crowd it.
        if (2 * used >= slots.size()) return Judge(behaviour);
        ++used;
        slot = {type, Judge(behaviour)};
        return slot.kind;
    }
}

}  // namespace Velmora
