// A group that sources send their sound through. It has named parameters, of which "Volume" is the group's gain in
// decibels.
#pragma once

#include <optional>
#include <string_view>

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

class AudioMixer : public Asset {
public:
    Named<float> parameters;

    /// False when there is no such parameter.
    bool SetFloat(std::string_view name, float value);
    std::optional<float> GetFloat(std::string_view name) const;
    /// The factor that "Volume" stands for.
    float Gain() const;

    void Describe(Fields& fields) override { fields("parameters", parameters); }
};

}  // namespace Velmora
