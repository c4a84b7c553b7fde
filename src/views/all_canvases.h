// The game scene's references to the screen interface that no entity carries.
#pragma once

#include "base/fields.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

struct VirtualPadUI;

class AllCanvases final : public Behaviour {
public:
    Ref<VirtualPadUI> virtualPadUI;

    void Describe(Fields& fields) override { fields("virtualPadUI", virtualPadUI); }
};

}  // namespace Velmora
