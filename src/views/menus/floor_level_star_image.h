// A floor group's level as a star with a number. The star is dull and blank before the first level-up.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

class FloorLevelStarImage final : public Behaviour {
public:
    void SetupUI(int level) {
        Self().Get<Image>()->sprite = level > 0 ? unlockedStar : lockedStar;
        text->SetText(level > 0 ? std::to_string(level) : "");
    }

    void Describe(Fields& fields) override {
        fields("text", text)("lockedStar", lockedStar)("unlockedStar", unlockedStar);
    }

private:
    Ref<Text> text;
    Ref<Sprite> lockedStar, unlockedStar;
};

}  // namespace Velmora
