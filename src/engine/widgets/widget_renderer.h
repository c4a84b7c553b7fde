// Draws every canvas over the finished 3D picture, from one atlas and in a few calls. It must be made, used and ended
// with the same GL context current.
#pragma once

#include <memory>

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

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Velmora
