// The hint that shows a newcomer how to walk.
#pragma once

#include "views/game_canvas.h"

namespace Velmora {

class SwipeToMoveCanvas final : public AGameCanvas {
public:
    void ShowUI();
    /// For good: the object ends once it has faded.
    void HideUI();
};

}  // namespace Velmora
