/*
 * Looks records up in a map that each Find first brings up to date, so FindOrAdd can append to the
 * floor's list and leave the map alone.
 */
#include "systems/mining/stone_records.h"

#include <set>

namespace Velmora {

StoneRecords::StoneRecords(std::shared_ptr<FloorSaveData> floor) : floor(std::move(floor)) {
    std::set<std::pair<int, int>> seen;
    std::erase_if(this->floor->naturalResources,
                  [&](const Record& record) { return !seen.emplace(record->posID.x, record->posID.y).second; });
}

StoneRecords::Record StoneRecords::Find(Vec2Int cell) {
    const RecordList<NaturalResourceSaveData>& list = floor->naturalResources;
    // After an append the last indexed record is still in place: with 5 indexed and 7 listed, only
    // two are added. Holding lastIndexed keeps that record alive, so no new one can have its
    // address.
    if (indexedCount > 0 && (indexedCount > list.size() || list[indexedCount - 1] != lastIndexed)) {
        byCell.clear();
        indexedCount = 0;
    }
    for (; indexedCount < list.size(); ++indexedCount) {
        lastIndexed = list[indexedCount];
        byCell.try_emplace({lastIndexed->posID.x, lastIndexed->posID.y}, lastIndexed);
    }
    const auto found = byCell.find({cell.x, cell.y});
    return found == byCell.end() ? nullptr : found->second;
}

StoneRecords::Record StoneRecords::FindOrAdd(const NaturalResourceSaveData& fresh) {
    if (Record record = Find(fresh.posID)) return record;
    return floor->naturalResources.emplace_back(std::make_shared<NaturalResourceSaveData>(fresh));
}

}  // namespace Velmora
