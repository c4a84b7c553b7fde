/*
 * Gives each widget its rectangle, and has sized widgets request a new layout when they are
 * enabled or disabled.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_module.h"

namespace Velmora {

RectTransform& Widget::GetRectTransform() const {
    // The found rectangle is remembered, so the lookup is repeated only while the reference is
    // empty.
    if (!rectTransform) rectTransform = Self().Get<RectTransform>();
    if (!rectTransform) rectTransform = Self().Add<RectTransform>();
    return *rectTransform;
}

void Widget::OnCreated() { GetRectTransform(); }

void Widget::Watch() { Engine::Get<WidgetModule>().Watch(*this); }

void SizedWidget::OnEnabled() {
    Watch();
    GetRectTransform().RequestLayout();
}

void SizedWidget::OnDisabled() { GetRectTransform().RequestLayout(); }

}  // namespace Velmora
