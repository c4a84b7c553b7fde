/*
 * Reduces the engine's list of solid widgets on screen to their bare rectangles, in the same
 * order.
 */
#include "drive/sighted/interface_cover.h"

#include "engine/widgets/widgets.h"

namespace Velmora {

std::vector<Rect> InterfaceCover() {
    std::vector<Rect> cover;
    for (const SolidWidget& widget : Widgets::SolidOnScreen()) cover.push_back(widget.rect);
    return cover;
}

}  // namespace Velmora
