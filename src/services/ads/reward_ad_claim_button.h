// A button that asks for a rewarded ad. It shows whether one is ready or still loading.
#pragma once

#include "base/signal.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class Button;
class Text;

class RewardAdClaimButton final : public Behaviour {
public:
    Ref<Button> button;
    Ref<SceneObject> adIcon;
    Ref<SceneObject> loadingIcon;
    Ref<Text> explainText;
    Signal<void(Ref<RewardAdClaimButton>)> onDestroyed;

    void SetInteractive(bool on);

    void Describe(Fields& fields) override;

private:
    void OnDestroyed() override { onDestroyed(this); }
};

}  // namespace Velmora
