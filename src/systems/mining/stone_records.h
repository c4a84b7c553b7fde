// Finds the save record of a stone by its cell. A floor has over a thousand, so they are indexed; the index follows the
// floor's list by itself when someone else appends to it or empties it.
#pragma once

#include <map>

#include "model/save/floor_save_data.h"

namespace Velmora {

class StoneRecords {
public:
    using Record = std::shared_ptr<NaturalResourceSaveData>;

    /// Leaves the floor one record for each cell: the first.
    explicit StoneRecords(std::shared_ptr<FloorSaveData> floor);

    /// Null for a cell without one.
    Record Find(Vec2Int cell);
    /// The cell's record, which is a copy of `fresh` when it had none.
    Record FindOrAdd(const NaturalResourceSaveData& fresh);

private:
    std::shared_ptr<FloorSaveData> floor;
    std::map<std::pair<int, int>, Record> byCell;
    size_t indexedCount = 0;
    Record lastIndexed;
};

}  // namespace Velmora
