/*
 * Reads the marks of a map into a sheet of three-layer stacks, then walks the cells of the map and
 * its surroundings once and appends what they hold to the grid. The sheet is built in a fixed
 * order: marks first, then the layers they imply, then the yards, which replace ground that may
 * only just have been implied. The stacks point at entries inside the legend, so equal addresses
 * mean the same entry.
 */
#include "model/grid/floor_layout.h"

#include <array>
#include <stdexcept>

#include "model/grid/character_map.h"
#include "model/grid/floor_grid.h"
#include "model/grid/map_legend.h"

namespace Velmora {
namespace {

/// What one cell holds, from the ground up.
struct Stack {
    std::array<const MapLegend::Entry*, 3> layers{};

    const MapLegend::Entry*& SlotOf(const MapLegend::Entry& entry) { return layers[static_cast<int>(entry.layer)]; }

    /// Takes an empty slot only.
    void Offer(const MapLegend::Entry& entry) {
        if (!SlotOf(entry)) SlotOf(entry) = &entry;
    }

    // The surface gets a second turn because the middle pass may have just laid it: a main entry
    // that stands on a bridge brings the bridge, and only then can the bridge bring its pit.
    void AddImplied(const MapLegend& legend) {
        // A bridge implies its pit whatever stands on it, so the surface goes first.
        for (int layer : {1, 2, 1})
            if (layers[layer]) Offer(legend.At(layers[layer]->on));
    }

    bool IsWalkable() const {
        for (int layer : {2, 1, 0})
            if (layers[layer] && layers[layer]->walkable) return *layers[layer]->walkable;
        return layers[0] != nullptr;
    }
};

class Sheet {
public:
    Sheet(const CharacterMap& map, const MapLegend& legend) {
        const std::vector<CharacterMap::Mark> marks = map.Marks();
        for (const auto& mark : marks) size = glm::max(size, mark.cell + 1);
        stacks.resize(size.x * size.y);
        for (const auto& mark : marks) {
            const MapLegend::Entry* entry = legend.cells.Find({&mark.symbol, 1});
            // The lines below use the entry, so this call must not return.
            if (!entry) map.Fail(mark, "is not in the legend");
            const MapLegend::Entry*& slot = stacks[IndexOf(mark.cell)].SlotOf(*entry);
            // A second ground mark on a cell replaces the first, while the other layers take one
            // mark each.
            if (slot && entry->layer != GridLayer::Ground) map.Fail(mark, "lies on another character of its layer");
            slot = entry;
        }
        for (Stack& stack : stacks) stack.AddImplied(legend);
        for (const auto& mark : marks) LayYard(mark.cell, legend.At({mark.symbol}), legend);
    }

    Stack At(Vec2Int cell) const {
        const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
        return isInside ? stacks[IndexOf(cell)] : Stack{};
    }

    bool TouchesWalkable(Vec2Int cell) const {
        // One step outside the map can still touch it; farther out nothing can.
        if (cell.x < -1 || cell.y < -1 || cell.x > size.x || cell.y > size.y) return false;
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                if (At(cell + Vec2Int{x, y}).IsWalkable()) return true;
        return false;
    }

    Vec2Int size{0};

private:
    // Covers three columns, from one row before the cell to two rows after it: a building at (4,
    // 4) reaches from (3, 3) to (5, 6). Only ground that is the building's own `on` entry is
    // replaced. Outside the map `At` gives an empty stack, whose null never matches, so no index
    // is formed there.
    void LayYard(Vec2Int cell, const MapLegend::Entry& building, const MapLegend& legend) {
        if (building.yard.empty()) return;
        for (int y = -1; y <= 2; ++y)
            for (int x = -1; x <= 1; ++x)
                if (const Vec2Int near = cell + Vec2Int{x, y}; At(near).layers[0] == &legend.At(building.on))
                    stacks[IndexOf(near)].layers[0] = &legend.At(building.yard);
    }

    int IndexOf(Vec2Int cell) const { return cell.y * size.x + cell.x; }

    std::vector<Stack> stacks;
};

}  // namespace

void LayOutFloor(const CharacterMap& map, const MapLegend& legend, FloorGrid& grid) {
    const Sheet sheet(map, legend);
    const MapLegend::Entry& border = legend.At(legend.border);
    const MapLegend::Entry& scenery = legend.At(legend.scenery);
    // In the order of GridLayer, since a layer's number picks its list.
    const std::array lists{&grid.groundGrid, &grid.surfaceGrid, &grid.mainGrid};

    for (int y = -legend.sceneryAhead; y < sheet.size.y + legend.sceneryBehind; ++y) {
        for (int x = -legend.sceneryAside; x < sheet.size.x + legend.sceneryAside; ++x) {
            const Vec2Int cell{x, y};
            Stack stack = sheet.At(cell);
            // Asked before the filler goes in, because a ground that does not say otherwise would
            // make a blank cell count as walkable.
            if (stack.IsWalkable()) grid.walkableCells.push_back(cell);
            if (!stack.layers[0]) stack.Offer(sheet.TouchesWalkable(cell) ? border : scenery);
            for (size_t layer = 0; layer < lists.size(); ++layer) {
                const MapLegend::Entry* entry = stack.layers[layer];
                const Ref<SceneObject> original = entry ? entry->TemplateAt(cell) : nullptr;
                if (original.WasSet()) lists[layer]->push_back({entry->id, original, cell, entry->blocks});
            }
        }
    }
    if (grid.walkableCells.empty()) throw std::runtime_error(map.assetName + ".map has no cell to walk on");
}

}  // namespace Velmora
