// The curves that shape timed sequences, each over a progress from 0 to 1.
#pragma once

#include "base/curve.h"
#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct EaseDefinition : Asset {
    Curve easeIn;
    Curve easeOut;
    Curve easeInOut;
    Curve bouncingCurve;  ///< ends at 0.5, since pop-ins scale by twice its value
    Curve OutInBack;      ///< the strength of a camera shake
    Curve OutInBack2;     ///< the volume of a sound that fades in and out
    Curve popOut;

    void Validate(std::vector<std::string>& problems) override;
    void Describe(Fields& fields) override {
        fields("easeIn", easeIn)("easeOut", easeOut)("easeInOut", easeInOut)("bouncingCurve", bouncingCurve);
        fields("OutInBack", OutInBack)("OutInBack2", OutInBack2)("popOut", popOut);
    }
};

}  // namespace Velmora
