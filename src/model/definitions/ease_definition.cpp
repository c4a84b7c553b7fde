/*
 * Checks the end values of those curves that have a fixed one, adding a problem for each curve
 * that is off and not stopping at the first.
 */
#include "model/definitions/ease_definition.h"

namespace Velmora {

void EaseDefinition::Validate(std::vector<std::string>& problems) {
    const auto requireEnd = [&](std::string_view name, const Curve& curve, float end) {
        if (std::abs(curve.Evaluate(1) - end) > 1e-4f) problems.push_back(fmt::format("{} must end at {}", name, end));
    };
    requireEnd("easeOut", easeOut, 1);
    requireEnd("easeInOut", easeInOut, 1);
    requireEnd("bouncingCurve", bouncingCurve, 0.5f);
    requireEnd("OutInBack2", OutInBack2, 0);
}

}  // namespace Velmora
