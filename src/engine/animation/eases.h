// The named ways in which a value can travel from one key to the next.
#pragma once

#include <string_view>

namespace Velmora {

/// Maps progress, 0 to 1, to the share of the way that is covered.
using EaseFunction = float (*)(float);

/// Null for "smooth", which depends on the neighbouring keys. Throws for an unknown name.
EaseFunction EaseNamed(std::string_view name);

}  // namespace Velmora
