// The interface's share of a frame: touches at its start, layout at its end, and the list of what is shown on demand.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/widgets/pointer_dispatcher.h"
#include "engine/widgets/widget_state.h"

namespace Velmora {

class WidgetModule final : public EngineModule {
public:
    enum class Purpose { Picking, Drawing };

    PointerDispatcher pointers;

    void BeginFrame() override { pointers.Dispatch(); }
    void EndFrame() override { UpdateLayout(); }

    void AddCanvas(Canvas& canvas);
    void Watch(Widget& widget);
    void QueueLayout(RectTransform& rect);
    void RunQueuedLayouts();
    void UpdateLayout();

    /// Every enabled widget that is not faded out, back to front. Valid until the next call or change to the scene.
    const std::vector<ShownWidget>& Shown(Purpose purpose);

private:
    void Collect(const SceneObject& object, WidgetState state);

    std::vector<Ref<Canvas>> canvases;
    int canvasCount = 0;
    std::vector<Ref<Widget>> watched;
    std::vector<Ref<RectTransform>> queuedLayouts;
    std::vector<ShownWidget> shown;
};

}  // namespace Velmora
