// A look that renderers share. It never changes at run time: what one object shows differently (its "_Color" and
// "_EmissionColor") is `color` and `emission` on its renderer.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/assets/asset.h"

namespace Velmora {

enum class BlendMode { Opaque, Transparent, Additive };
constexpr const char* NamesOf(BlendMode) { return "Opaque Transparent Additive"; }

class Material final : public Asset {
public:
    /// Multiplies the renderer's colour.
    Color color;
    /// Adds to the renderer's emission.
    Color emission = Color::Black();
    bool unlit = false;
    BlendMode blend = BlendMode::Opaque;
    /// The mesh is drawn moved by this times the renderer's value "_Offset", which makes a ribbed belt run.
    Vec3 slide{0};

    void Describe(Fields& fields) override;
};

/// Named numbers that one renderer hands to its material.
class MaterialPropertyBlock {
public:
    /// 0 for a name that was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

private:
    std::vector<std::pair<std::string, float>> values;
};

}  // namespace Velmora
