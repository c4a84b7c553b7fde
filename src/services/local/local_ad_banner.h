// The strip that the offline provider shows for a banner ad: the game's house ads in turn, each for a while, as a
// banner refreshes.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Velmora {

class LocalAdBanner final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> slides;
    /// Real seconds.
    float secondsEach = 30;

    void Describe(Fields& fields) override;

protected:
    /// Each showing of the banner moves on to the next slide.
    void OnEnabled() override;
    void Update() override;

private:
    void ShowNext();

    size_t shown = 0;
    float secondsShown = 0;
};

}  // namespace Velmora
