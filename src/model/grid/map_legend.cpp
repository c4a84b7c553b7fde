/*
 * Looks up what a character stands for, picks the template for a cell, and checks that entries
 * stand on lower layers.
 */
#include "model/grid/map_legend.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora {

Ref<SceneObject> MapLegend::Entry::TemplateAt(Vec2Int cell) const {
    if (variants.empty()) return objectTemplate;
    // The position alone decides, so a cell gets the same variant each time its floor is laid; (0,
    // 0) hashes to 0 and takes the first. Unsigned arithmetic lets the negative cells around the
    // map wrap.
    uint32_t hash = static_cast<uint32_t>(cell.x) * 0x9E3779B1u + static_cast<uint32_t>(cell.y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return variants[(hash ^ hash >> 13) % variants.size()];
}

void MapLegend::Entry::Describe(Fields& fields) {
    fields("layer", layer)("id", id)("template", objectTemplate)("variants", variants);
    fields("walkable", walkable)("blocks", blocks)("on", on)("yard", yard);
}

const MapLegend::Entry& MapLegend::At(const std::string& symbol) const {
    const Entry* entry = cells.Find(symbol);
    if (!entry) throw std::runtime_error(fmt::format("the legend {} has no '{}'", assetName, symbol));
    return *entry;
}

void MapLegend::Describe(Fields& fields) {
    fields("cells", cells)("border", border)("scenery", scenery)("terrain", terrain);
    fields("sceneryAside", sceneryAside)("sceneryAhead", sceneryAhead)("sceneryBehind", sceneryBehind);
}

void MapLegend::Validate(std::vector<std::string>& problems) {
    for (const auto& [symbol, entry] : cells) {
        if (symbol.size() != 1) problems.push_back(fmt::format("'{}' is not one character", symbol));
        // Ground needs nothing beneath it, so its `on` is not looked up. Strictly lower layers
        // keep a chain to three entries at most, which is as far as the layout fills in implied
        // ones.
        if (entry.layer != GridLayer::Ground && At(entry.on).layer >= entry.layer)
            problems.push_back(fmt::format("'{}' must be on a character of a lower layer", symbol));
    }
}

}  // namespace Velmora
