/*
 * Lists a material's fields by name, and keeps named numbers in a list that is searched from the
 * front.
 */
#include "engine/render/material.h"

#include "base/fields.h"

namespace Velmora {

void Material::Describe(Fields& fields) {
    fields("color", color)("emission", emission)("unlit", unlit)("blend", blend)("slide", slide);
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    for (const auto& [key, value] : values)
        if (key == name) return value;
    return 0;
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    // Erasing first keeps each name in the list once.
    std::erase_if(values, [&](const auto& entry) { return entry.first == name; });
    values.emplace_back(name, value);
}

}  // namespace Velmora
