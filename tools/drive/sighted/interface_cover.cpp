#include "drive/sighted/interface_cover.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_module.h"

namespace Velmora {
namespace {

/// A veil fainter than this leaves the world readable.
constexpr float leastHidingAlpha = 0.5f;

std::optional<Rect> LocalRectOf(Widget& widget, const WidgetState& state) {
    if (auto* image = dynamic_cast<Image*>(&widget)) {
        if (image->spriteOnly && !image->sprite) return {};
        if (state.alpha * image->color.a < leastHidingAlpha) return {};
        return state.rect;
    }
    if (auto* text = dynamic_cast<Text*>(&widget)) {
        if (text->text.empty() || state.alpha * text->color.a < leastHidingAlpha) return {};
        return text->TextRect();
    }
    return {};
}

}  // namespace

std::vector<Rect> InterfaceCover() {
    std::vector<Rect> cover;
    for (const ShownWidget& item : Engine::Get<WidgetModule>().Shown(WidgetModule::Purpose::Drawing)) {
        if (item.state.isInWorld) continue;
        const std::optional<Rect> local = LocalRectOf(*item.widget, item.state);
        if (!local) continue;
        const Rect rect = Intersection(item.state.mapping.Bounds(*local), item.state.clip);
        if (!IsEmpty(rect)) cover.push_back(rect);
    }
    return cover;
}

}  // namespace Velmora
