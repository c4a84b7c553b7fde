// The pictures that a flat quad in the world can show without a sprite.
#pragma once

namespace Velmora {

enum class QuadShape { Soft, Disc, Ring, Star, Square, Puff };
constexpr const char* NamesOf(QuadShape) { return "Soft Disc Ring Star Square Puff"; }

}  // namespace Velmora
