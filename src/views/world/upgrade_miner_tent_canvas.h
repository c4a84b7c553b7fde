// The sign over the tent that shows what the next miner still costs.
#pragma once

#include "engine/scene/behaviour.h"

namespace Velmora {

class Image;
class Text;
class Sprite;

class UpgradeMinerTentCanvas final : public Behaviour {
public:
    enum class AnimationMode { Idle, Enter, Max };

    Ref<Text> coinText;
    Ref<Image> coinIcon;

    void UpdateUI(int coinCount);
    void SetCoinIcon(Ref<Sprite> icon);
    void PlayAnimation(AnimationMode mode);

    void Describe(Fields& fields) override;
};

}  // namespace Velmora
