// A drawn picture in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/math.h"

namespace Velmora {

struct Picture {
    Vec2Int size{0};
    /// RGBA, the top row first.
    std::vector<uint8_t> pixels;

    /// From the top left.
    Color At(Vec2Int point) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace Velmora
