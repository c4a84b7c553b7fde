// Ready routines that move a bar or a count from what it shows to a target, over scaled seconds.
#pragma once

#include <string>

#include "base/routine.h"

namespace Velmora {

class Image;
class Text;

namespace LerpUtility {

Routine LerpFillBar(Ref<Image> fillImage, float targetAmount, float duration);

/// Counts a text such as "3/10", or a bare number when the separator is blank. The suffix comes only at the end.
/// A text that does not begin with a whole number is left alone.
Routine LerpIntText(Ref<Text> text, int targetAmount, int maxAmount, std::string separator, std::string suffix,
                    float duration);

}  // namespace LerpUtility
}  // namespace Velmora
