// How strongly the device buzzes.
#pragma once

namespace Velmora {

enum class HapticsType { Tiny = 999, Light = 1519, Medium = 1520, Success = 1521 };

}  // namespace Velmora
