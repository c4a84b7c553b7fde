// The interface's share of a frame: touches at its start, layout at its end, and the list of what is shown on demand.
#pragma once

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets/pointer_dispatcher.h"
#include "engine/widgets/widget_state.h"
#include "engine/widgets/widgets.h"

namespace Velmora {

class WidgetModule final : public EngineModule {
public:
    enum class Purpose {
        Picking,
        Drawing,
        /// As for drawing, but only the screen canvases and in no order: what lies over the world.
        Covering,
    };

    PointerDispatcher pointers;

    void BeginFrame() override { pointers.Dispatch(); }
    /// The signs give way by the layout made here, which nothing changes before they are judged.
    void EndFrame() override {
        UpdateLayout();
        GiveWay();
    }

    void AddCanvas(Canvas& canvas);
    void Watch(Widget& widget);
    void QueueLayout(RectTransform& rect);
    void RunQueuedLayouts();
    void UpdateLayout();

    /// Every enabled widget that is not faded out, back to front but when covering. Valid until the next call or change
    /// to the scene.
    const std::vector<ShownWidget>& Shown(Purpose purpose);
    /// As `Shown`, in the order of the canvases and their trees. What needs no order is spared the sort, which costs
    /// as much as a tenth of the walk.
    const std::vector<ShownWidget>& ShownUnordered(Purpose purpose);
    /// A rectangle where a world canvas that gives way draws what a reader would notice, in screen pixels cut to masks
    /// but not to the screen: one of its texts, its solid pictures or its buttons.
    struct SignMark {
        const Canvas* sign;
        Rect rect;
    };
    /// Lists the marks of every world canvas in `shown` that gives way, in the order of `shown`, in place of what
    /// `marks` held. Lives in widget_give_way.cpp.
    static void ListSignMarks(const std::vector<ShownWidget>& shown, std::vector<SignMark>& marks);

    /// What the screen canvases draw solidly, as `Widgets::SolidOnScreen` gives it. After the end of a frame, while
    /// `keepsSolid` holds, it comes from the list that the signs gave way by, which is what the picture shows. Valid
    /// until the next call.
    const std::vector<SolidWidget>& SolidOnScreen();
    bool keepsSolid = false;

private:
    /// As `ShownUnordered`, but for a layout that is up to date already.
    const std::vector<ShownWidget>& Walk(Purpose purpose);
    void Collect(const SceneObject& object, WidgetState state);
    /// Adds the item when it is an image or a text of a screen canvas that is drawn at least half opaque. Lives in
    /// widgets.cpp.
    static void AddSolid(const ShownWidget& item, DrawnBounds& drawn, std::vector<SolidWidget>& solid);
    /// Fades world canvases that give way in or out by what they meet now, by the layout as it stands. Lives in
    /// widget_give_way.cpp.
    void GiveWay();

    std::vector<Ref<Canvas>> canvases;
    int canvasCount = 0;
    std::vector<Ref<Widget>> watched;
    std::vector<Ref<RectTransform>> queuedLayouts;
    std::vector<ShownWidget> shown;
    /// Where `shown` is sorted into, kept for its room.
    std::vector<ShownWidget> sorting;
    /// The enabled widgets of the object that the walk is at, kept for their room. It is filled and used up before
    /// the walk goes on below that object.
    std::vector<std::pair<Widget*, WidgetKind>> objectWidgets;
    /// Lists what has given way too, so that it can be seen when it is clear again.
    bool isJudgingWay = false;
    std::vector<SolidWidget> solid;
    /// What the screen canvases draw that signs give way to, and the boxes of the signs that stay, kept for their room.
    std::vector<Rect> inTheWay, keptSigns;
    /// The marks of the signs that the last frame's end judged, kept for their room.
    std::vector<SignMark> signMarks;
    /// The frame whose end `solid` was made at.
    int64_t solidFrame = -1;
};

}  // namespace Velmora
