// A screen canvas with the given children, on a screen where a canvas unit is a pixel, and a finger to try it with.
#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widgets.h"
#include "support/test_engine.h"

namespace Velmora {

struct WidgetStage : TestEngine {
    Ref<SceneObject> root;

    explicit WidgetStage(const std::string& children, const std::string& otherEntries = "")
        : TestEngine("{" + otherEntries + R"("Root": {"Canvas": {}, "children": {)" + children + "}}}") {
        Screen::SetSize({1080, 1920});
        root = Spawn("Root");
    }

    template <class T = RectTransform>
    T& Get(std::string_view name) const {
        return *root->FindDescendant(name)->Get<T>();
    }
    /// Left, bottom, right and top.
    std::array<int, 4> Bounds(std::string_view name) const {
        const Rect rect = Get(name).ScreenRect();
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.max.x), RoundToInt(rect.max.y)};
    }

    /// Lands on the first point, passes through the others a frame apart, and lifts.
    void Stroke(std::vector<Vec2> points) {
        InputFeed::TouchDown(0, points.front());
        for (Vec2 point : points) {
            InputFeed::TouchMove(0, point);
            RunFrames();
        }
        InputFeed::TouchUp(0);
        RunFrames();
    }
    void Tap(Vec2 point) { Stroke({point}); }
};

inline const Vec2 screenCentre{540, 960};

}  // namespace Velmora
