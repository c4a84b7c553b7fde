// The interface's share of a frame: touches at its start, layout at its end, and the list of what is shown on demand.
#pragma once

#include <unordered_map>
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
    void EndFrame() override {
        UpdateLayout();
        GiveWay();
    }

    void AddCanvas(Canvas& canvas);
    void Watch(Widget& widget);
    void QueueLayout(RectTransform& rect);
    void RunQueuedLayouts();
    void UpdateLayout();

    /// Every enabled widget that is not faded out, back to front. Valid until the next call or change to the scene.
    const std::vector<ShownWidget>& Shown(Purpose purpose);
    /// Of each world canvas in `shown` that gives way, the rectangles where it draws what a reader would notice, in
    /// screen pixels cut to masks but not to the screen: its texts, its solid pictures and its buttons. Lives in
    /// widget_give_way.cpp.
    static std::unordered_map<const Canvas*, std::vector<Rect>> SignMarks(const std::vector<ShownWidget>& shown);

private:
    void Collect(const SceneObject& object, WidgetState state);
    /// Fades world canvases that give way in or out by what they meet now. Lives in widget_give_way.cpp.
    void GiveWay();

    std::vector<Ref<Canvas>> canvases;
    int canvasCount = 0;
    std::vector<Ref<Widget>> watched;
    std::vector<Ref<RectTransform>> queuedLayouts;
    std::vector<ShownWidget> shown;
    /// Lists what has given way too, so that it can be seen when it is clear again.
    bool isJudgingWay = false;
};

}  // namespace Velmora
