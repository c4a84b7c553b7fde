// Frames the camera's view in the part of the screen that the heads-up display leaves free, so that the bars across
// the top, the columns of buttons down the sides and the buttons in the bottom corners lie over the rim of the world
// and not over what the player walks to. The camera keeps its place and its turn: only its frame moves (see
// `Camera::frame`), so the followed player stands at the centre of the free part and the world around is drawn as far
// as the screen goes.
//
// The free part is measured from what the screen canvases draw: each solid widget that lies near an edge of the screen
// cuts the free rectangle back from the edge where that takes the least of the screen. A widget farther in is a hint or
// a flying reward, one larger than `largest` of the screen is a menu, and canvases named in `ignored` follow the
// finger; none of these move the frame. The view keeps its shape and fits in the free rectangle, clear of the columns
// of buttons down the sides as of the bars (on a screen taller than the camera's shape, only that shape has to fit): a
// place beside the player, such as a pad that he is led to, is not hidden under a button. It never shrinks below
// `smallest` of the screen, as a smaller world could not be played on a phone; then the view reaches a little under the
// display. It eases to a new frame, as the display gains or loses a button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class HudFraming final : public Behaviour {
public:
    std::vector<std::string> ignored;
    /// Shares of the screen's shorter side: how near to an edge a widget is part of the display, and how much room is
    /// left between the display and the view.
    float reach = 0.25f;
    float margin = 0.02f;
    /// Shares of the screen.
    float largest = 0.3f;
    float smallest = 0.55f;
    /// Seconds between measurements, and to ease halfway to a new frame.
    float interval = 0.5f;
    float easing = 0.2f;

    void Describe(Fields& fields) override;
    /// The free rectangle of the screen as the display stands now, in screen pixels from the bottom left.
    static Rect FreeRect(const std::vector<std::string>& ignored, float reach, float largest);
    /// The free rectangle as it was last measured, for what must keep clear of the display every frame; none before
    /// the first measurement.
    std::optional<Rect> Measured() const { return measured; }

private:
    void OnEnabled() override;
    void LateUpdate() override;
    Rect Wanted(Rect free) const;

    Rect target{{0, 0}, {1, 1}};
    std::optional<Rect> measured;
    float sinceMeasured = 0;
};

}  // namespace Velmora
