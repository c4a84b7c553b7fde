// Draws every canvas over the finished 3D picture, from one atlas and in a few calls. It must be made, used and ended
// with the same GL context current.
#pragma once

#include <memory>

#include "base/math.h"

namespace Velmora {

class WidgetRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    WidgetRenderer();
    ~WidgetRenderer();

    /// Lays out what the canvases show now, before anything is drawn, so that `CoversScreen` can be asked.
    void Prepare();
    /// Whether the canvases prepared hide everything behind them.
    bool CoversScreen() const;
    /// What was prepared, into the bound framebuffer, whose viewport must be the picture of `Screen::Size()`. Leaves
    /// blending, the scissor, depth testing and culling off.
    Stats Draw();
    /// For a renderer of its own on another thread: draws a stand-in that shows nothing, into the bound framebuffer,
    /// with the program and the state of the first picture of canvases of `size`, so that the driver compiles them.
    void Precompile(Vec2Int size);

private:
    struct State;

    Stats Draw(Vec2 screenSize);
    std::unique_ptr<State> state;
};

}  // namespace Velmora
