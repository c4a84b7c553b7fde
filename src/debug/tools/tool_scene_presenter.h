// The presenter of a scene that has nothing to set up. Start-up needs one in every scene.
#pragma once

#include "core/scene_presenter.h"

namespace Velmora {

class ToolScenePresenter : public AScenePresenter {
public:
    Task<> SetupAsync() override { return {}; }
};

}  // namespace Velmora
